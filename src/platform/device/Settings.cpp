/*
 * Follows a dotted key down the tree, "hosts" and then "time" for "hosts.time", with null once a
 * part is absent.
 */
#include "platform/device/Settings.h"

const Yaml* Settings::Find(std::string_view key) const {
    const Yaml* node = &root;
    for (auto dot = key.find('.'); node && dot != key.npos; dot = key.find('.')) {
        node = node->Find(key.substr(0, dot));
        key.remove_prefix(dot + 1);
    }
    return node ? node->Find(key) : nullptr;
}

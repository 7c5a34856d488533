/*
 * Looks settings up as text; GetInt parses what GetString finds and gives its fallback when
 * ParseInt yields no number.
 */
#include "platform/providers/RemoteSettings.h"

#include "platform/core/Numbers.h"

std::string RemoteSettings::GetString(const std::string& key, const std::string& fallback) const {
    return HasKey(key) ? values.at(key) : fallback;
}

int RemoteSettings::GetInt(const std::string& key, int fallback) const {
    return ParseInt(GetString(key)).value_or(fallback);
}

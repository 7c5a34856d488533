// The settings file: the hosts, addresses and stand-in answers of one deployment. Read once, at the start.
#pragma once

#include <string_view>

#include "platform/assets/Yaml.h"
#include "platform/core/Facility.h"

class Settings : public Facility<Settings> {
public:
    explicit Settings(Yaml root = {}) : root(std::move(root)) {}

    // The node at a dotted key such as "hosts.time", if the file sets it.
    const Yaml* Find(std::string_view key) const;

    template <class T>
    T Value(std::string_view key, T fallback = {}) const {
        if (const Yaml* node = Find(key)) Read(*node, fallback);
        return fallback;
    }

private:
    Yaml root;
};

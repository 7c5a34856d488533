// Ranks controls by how much is still to be seen behind them. A control is as stale as the number of times it
// has been pressed, or as the freshest control that came up after it, so the way to a rarely seen screen
// stays attractive.
#pragma once

#include <algorithm>
#include <map>
#include <string>

class Curiosity {
public:
    int Staleness(const std::string& control) const {
        const auto found = known.find(control);
        return found == known.end() ? 0 : found->second.staleness;
    }

    // The freshest of the controls that are now on offer.
    void Offered(const std::string& control) {
        if (last) last->staleness = std::min(last->presses, Staleness(control) + 1);
        last = nullptr;
    }

    void Pressed(const std::string& control) { last = &Count(control); }
    // One that is out of reach has had its turn too, or it would be tried first for ever.
    void Missed(const std::string& control) { Count(control); }

    void Forget() {
        known.clear();
        last = nullptr;
    }

private:
    struct Entry {
        int presses = 0, staleness = 0;
    };

    Entry& Count(const std::string& control) {
        Entry& entry = known[control];
        entry.staleness = ++entry.presses;
        return entry;
    }

    std::map<std::string, Entry> known;
    Entry* last = nullptr;
};

// Values by key that a server can change after the program has shipped.
#pragma once

#include <map>
#include <string>

#include "platform/core/Facility.h"
#include "platform/scene/Event.h"

class RemoteSettings : public Facility<RemoteSettings> {
public:
    // Fetches now. The events follow in later frames; a failed fetch leaves the values as they were.
    virtual void ForceUpdate() = 0;

    bool WasLastUpdatedFromServer() const { return updatedFromServer; }
    int Count() const { return static_cast<int>(values.size()); }
    bool HasKey(const std::string& key) const { return values.contains(key); }
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    int GetInt(const std::string& key, int fallback = 0) const;

    Event<> onBeforeFetch;
    // The values have been replaced.
    Event<> onUpdated;
    // Whether the server answered, whether that changed anything, and the HTTP status.
    Event<bool, bool, int> onCompleted;

protected:
    std::map<std::string, std::string> values;
    bool updatedFromServer = false;
};

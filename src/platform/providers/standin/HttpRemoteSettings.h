// Remote settings as one JSON object, at the address in the settings file. Without one there are no values.
#pragma once

#include "platform/providers/RemoteSettings.h"
#include "platform/scene/Routine.h"

class HttpRemoteSettings : public RemoteSettings {
public:
    void ForceUpdate() override;

private:
    Routine Fetch(std::string url);

    bool fetching = false;
};

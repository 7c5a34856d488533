// One HTTP GET that cannot hold its caller for ever.
#pragma once

#include <string>

#include "platform/scene/Routine.h"

struct Download {
    // Ends with the reply, after so many real seconds, or when the network goes away.
    Routine Fetch(std::string url, float timeOutLimit);

    std::string body;
    // Empty after a success.
    std::string error;
    bool timedOut = false;
};

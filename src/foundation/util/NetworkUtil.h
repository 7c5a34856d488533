// Whether it is worth trying a request.
#pragma once

#include "platform/net/Http.h"

namespace NetworkUtil {

// For the address, or without one for the providers' services.
inline bool IsNetworkConnected(const std::string& url = {}) {
    return Http::Get().Reachable(url);
}

}  // namespace NetworkUtil

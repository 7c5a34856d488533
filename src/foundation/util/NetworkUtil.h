// Whether it is worth trying a request.
#pragma once

#include "platform/net/Http.h"

namespace NetworkUtil {

inline bool IsNetworkConnected() {
    return Http::Get().Reachable();
}

}  // namespace NetworkUtil

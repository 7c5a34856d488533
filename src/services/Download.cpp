/*
 * Polls a request once a frame until it is done, the deadline passes or the network is lost.
 */
#include "services/Download.h"

#include "foundation/util/NetworkUtil.h"
#include "platform/device/Clock.h"
#include "platform/net/Http.h"

Routine Download::Fetch(std::string url, float timeOutLimit) {
    const auto request = Http::Get().Fetch(url);
    const double deadline = Clock::Get().Uptime() + timeOutLimit;
    bool done = request->Poll();
    while (!done && Clock::Get().Uptime() < deadline && NetworkUtil::IsNetworkConnected(url)) {
        co_await NextFrame();
        // Polled again before the deadline is tested, so a reply in the last frame still counts.
        done = request->Poll();
    }
    timedOut = !done;
    body = done ? request->Body() : "";
    error = done ? request->Error() : "timed out";
}

/*
 * Fetches a JSON object over HTTP and replaces the values with its plain members. ForceUpdate
 * starts a routine that polls the request once a frame, raises onUpdated if the reply was usable,
 * and raises onCompleted last.
 */
#include "platform/providers/standin/HttpRemoteSettings.h"

#include <nlohmann/json.hpp>

#include "platform/device/Settings.h"
#include "platform/net/Http.h"
#include "platform/providers/standin/StandIn.h"

namespace {

// Nothing for a reply that is no object. What is nested in it is no setting.
std::optional<std::map<std::string, std::string>> ParseValues(const std::string& reply) {
    // Without exceptions a malformed reply parses to a discarded value, which is_object then
    // rejects.
    const auto object = nlohmann::json::parse(reply, nullptr, /*allow_exceptions=*/false);
    if (!object.is_object()) return std::nullopt;
    std::map<std::string, std::string> values;
    // Text is kept without its quotes and the rest as JSON writes it: 5 becomes the text 5, and
    // true the text true.
    for (const auto& [key, value] : object.items())
        if (value.is_primitive()) values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return values;
}

}  // namespace

void HttpRemoteSettings::ForceUpdate() {
    const auto url = Settings::Get().Value<std::string>("remoteSettings");
    if (url.empty())
        StandIn::Later([this] { onCompleted(false, false, 0); });
    else if (!std::exchange(fetching, true))
        StandIn::Run(Fetch(url));
}

Routine HttpRemoteSettings::Fetch(std::string url) {
    onBeforeFetch();
    const auto request = Http::Get().Fetch(url);
    do {
        co_await NextFrame();
    } while (!request->Poll());
    // Cleared before the closing events, so that a handler may call ForceUpdate again.
    fetching = false;

    const auto fetched = request->Error().empty() ? ParseValues(request->Body()) : std::nullopt;
    const bool changed = fetched && *fetched != values;
    updatedFromServer = fetched.has_value();
    if (fetched) {
        values = *fetched;
        onUpdated();
    }
    onCompleted(updatedFromServer, changed, request->Status());
}

/*
 * Fetches a JSON configuration, takes the notice's picture name and link from it, and then
 * downloads that picture as a sprite. Each step waits for the one before, and the status tells of
 * the configuration alone.
 */
#include "services/RemoteConfigManager.h"

#include <nlohmann/json.hpp>

#include "data/master/Define.h"
#include "platform/core/Journal.h"
#include "platform/net/Http.h"
#include "services/Download.h"

namespace {

// A missing key and a value that is not a string both give the empty text.
std::string TextAt(const nlohmann::json& config, const char* key) {
    const auto value = config.find(key);
    return value != config.end() && value->is_string() ? value->get<std::string>() : "";
}

bool IsWebAddress(std::string_view link) {
    return link.starts_with("http://") || link.starts_with("https://");
}

}  // namespace

Routine RemoteConfigManager::GetRemoteTexture() {
    const std::string address = Define::RemoteConfigURL();
    // Without an address the status stays as it was.
    if (address.empty()) co_return;

    status = Status::Pending;
    Download config;
    co_await config.Fetch(address, Define::SERVER_TIMEOUT_SEC);
    status = config.error.empty() && FetchCompleted(config.body) ? Status::Success : Status::Failed;
    Journal::Info("{}", status);
    // A picture that fails later is only logged; the status remains Success.
    if (status == Status::Success)
        co_await DownloadPicture();
    else
        Journal::Error("RemoteConfig Failed");
}

bool RemoteConfigManager::FetchCompleted(const std::string& configResponse) {
    // With exceptions off, broken JSON gives a discarded value, which is no object and fails the
    // next test.
    const auto config = nlohmann::json::parse(configResponse, nullptr, false);
    if (!config.is_object()) return false;
    Journal::Info("remoteconfig: Remote");
    noticePicture = TextAt(config, "noticePic");
    noticeURL = TextAt(config, "noticeURL");
    if (!IsWebAddress(noticeURL)) noticeURL.clear();
    Journal::Info("remoteconfig: {}", noticePicture);
    return true;
}

Routine RemoteConfigManager::DownloadPicture() {
    const std::string folder = Define::NoticeFolderURL();
    if (folder.empty()) co_return;

    // Escaped, since the name comes from the configuration and may hold characters that a URL
    // cannot.
    const std::string address = folder + Http::Escape(noticePicture) + ".png";
    Download png;
    co_await png.Fetch(address, Define::SERVER_TIMEOUT_SEC);
    if (!png.error.empty()) {
        Journal::Error("{}", png.error);
    } else if (auto picture = Bitmap::DecodePng(AsBytes(png.body))) {
        noticeTexture = Sprite::Of(std::move(*picture));
        Journal::Info("test2 complete.");
    } else {
        Journal::Error("{} is not a picture", address);
    }
}

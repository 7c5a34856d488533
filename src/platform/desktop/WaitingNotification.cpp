/*
 * Turns a waiting notification into JSON and back, and names the files it goes by. Read needs all
 * five keys: a missing one, or one of the wrong type, throws.
 */
#include "platform/desktop/WaitingNotification.h"

#include <filesystem>
#include <nlohmann/json.hpp>

std::string WaitingNotification::Write() const {
    const nlohmann::json file{
        {"at", at}, {"program", program}, {"title", title}, {"message", message}, {"icon", icon}};
    return file.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

WaitingNotification WaitingNotification::Read(std::string_view text) {
    const auto file = nlohmann::json::parse(text);
    return {.at = file.at("at"),
            .program = file.at("program"),
            .title = file.at("title"),
            .message = file.at("message"),
            .icon = file.at("icon")};
}

std::string WaitingNotification::FileOf(const std::string& folder, int id) {
    return folder + "/notification-" + std::to_string(id) + ".json";
}

// Only the extension changes: "notification-7.json" gives "notification-7.shown" in the same
// folder.
std::string WaitingNotification::ShownFileOf(const std::string& file) {
    return std::filesystem::path(file).replace_extension(".shown");
}

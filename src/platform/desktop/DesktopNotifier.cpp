#include "platform/desktop/DesktopNotifier.h"

#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/assets/Assets.h"
#include "platform/core/Journal.h"
#include "platform/desktop/Launch.h"
#include "platform/device/Application.h"
#include "platform/storage/Files.h"

namespace {

std::string FileOf(int id) {
    return fmt::format("{}/notification-{}.json", Application::Get().DataFolder(), id);
}

// Left by the waiter once the notification is on the desktop, so that it can be taken off again.
std::string ShownFileOf(int id) {
    return fmt::format("{}/notification-{}.shown", Application::Get().DataFolder(), id);
}

std::string Waiter() {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("pondtrail-notify");
}

std::time_t UnixTime(DateTime local) {
    const DateTime::Fields at = local.Split();
    std::tm fields{.tm_sec = at.second + (at.millisecond > 0 ? 1 : 0),
                   .tm_min = at.minute,
                   .tm_hour = at.hour,
                   .tm_mday = at.day,
                   .tm_mon = at.month - 1,
                   .tm_year = at.year - 1900,
                   .tm_isdst = -1};
    return std::mktime(&fields);
}

}  // namespace

void DesktopNotifier::Schedule(const Notification& notification) {
    const nlohmann::json order{{"at", UnixTime(notification.at)},
                               {"title", notification.title},
                               {"message", notification.message},
                               {"icon", Assets::Get().Locate("art/ui/app-icon.png").value_or("")}};
    const std::string text = order.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    const std::string file = FileOf(notification.id);
    if (Files::Get().Replace(file, AsBytes(text)) && Launch({Waiter(), file})) return;
    Journal::Warning("The notification {} could not be scheduled", notification.id);
    Cancel(notification.id);
}

void DesktopNotifier::Cancel(int id) {
    Files::Get().Remove(FileOf(id));
    if (Files::Get().Exists(ShownFileOf(id))) Launch({Waiter(), "--close", FileOf(id)});
}

/*
 * Turns a notification into a file named by its id and starts the waiter program on that file. The
 * waiter gets all it needs from the file, so nothing is kept in memory here, and cancelling works
 * from the id alone.
 */
#include "platform/desktop/DesktopNotifier.h"

#include <ctime>
#include <filesystem>

#include "platform/assets/Assets.h"
#include "platform/core/Journal.h"
#include "platform/desktop/Launch.h"
#include "platform/desktop/WaitingNotification.h"
#include "platform/device/Application.h"
#include "platform/storage/DataFiles.h"
#include "platform/storage/Files.h"

namespace {

std::string FileOf(int id) {
    return WaitingNotification::FileOf(Application::Get().DataFolder(), id);
}

std::time_t UnixTime(DateTime local) {
    const DateTime::Fields at = local.Split();
    // Rounds a part of a second up so that the notification is not early; mktime carries a
    // resulting 60 into the next minute.
    std::tm fields{.tm_sec = at.second + (at.millisecond > 0 ? 1 : 0),
                   .tm_min = at.minute,
                   .tm_hour = at.hour,
                   .tm_mday = at.day,
                   .tm_mon = at.month - 1,
                   .tm_year = at.year - 1900,
                   .tm_isdst = -1};
    // With tm_isdst at -1, mktime works out itself whether summer time applies on that date.
    return std::mktime(&fields);
}

}  // namespace

DesktopNotifier::DesktopNotifier(const ProgramIdentity& identity)
    : program(identity.name),
      waiter(
          std::filesystem::read_symlink("/proc/self/exe").replace_filename(identity.fileName + "-notify")) {}

void DesktopNotifier::Schedule(const Notification& notification) {
    const WaitingNotification waiting{.at = UnixTime(notification.at),
                                      .program = program,
                                      .title = notification.title,
                                      .message = notification.message,
                                      .icon = Assets::Get().Locate("art/ui/app-icon.png").value_or("")};
    const std::string file = FileOf(notification.id);
    // The waiter reads no more than its bound, and whatever it could not read at the name is kept aside.
    if (DataFiles::Write(file, AsBytes(waiting.Write()), WaitingNotification::MostBytes) ==
            DataFiles::Written::Yes &&
        Launch({waiter, file}))
        return;
    // Reached when either the write or the launch failed. Cancelling removes a file that would
    // otherwise lie there without a waiter.
    Journal::Warning("The notification {} could not be scheduled", notification.id);
    Cancel(notification.id);
}

void DesktopNotifier::Cancel(int id) {
    const std::string file = FileOf(id);
    Files::Get().Remove(file);
    // The waiter is started to close a notification only if a shown file says there is one.
    if (Files::Get().Exists(WaitingNotification::ShownFileOf(file))) Launch({waiter, "--close", file});
}

// pondtrail-notify FILE: sleeps until the time that the file (platform/desktop/WaitingNotification.h) names,
// shows its notification on the desktop and removes the file. If the file is removed or replaced before then,
// it ends without showing anything. The notification that it shows takes the place of the one shown before
// for the same file, as a phone's would. pondtrail-notify --close FILE takes that one off the desktop.
#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/timerfd.h>
#include <systemd/sd-bus.h>
#include <systemd/sd-id128.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

#include "platform/desktop/WaitingNotification.h"
#include "platform/storage/Descriptor.h"
#include "platform/storage/WholeFile.h"

namespace {

constexpr const char* Service = "org.freedesktop.Notifications";
constexpr const char* ServicePath = "/org/freedesktop/Notifications";

// A name for the open file itself, whatever has since taken its place in the folder.
std::string NameOf(const Descriptor& file) {
    return "/proc/self/fd/" + std::to_string(file.Number());
}

bool Withdrawn(const Descriptor& file) {
    struct stat status {};
    return fstat(file.Number(), &status) != 0 || status.st_nlink == 0;
}

// The timer follows the wall clock, so time spent suspended counts. False when the file was withdrawn.
bool AwaitTime(const Descriptor& file, std::time_t at) {
    const Descriptor timer(timerfd_create(CLOCK_REALTIME, 0)), changes(inotify_init1(IN_NONBLOCK));
    const itimerspec due{.it_value = {.tv_sec = std::max<std::time_t>(at, 1)}};
    if (timerfd_settime(timer.Number(), TFD_TIMER_ABSTIME, &due, nullptr) != 0) return false;
    inotify_add_watch(changes.Number(), NameOf(file).c_str(), IN_ATTRIB);

    std::array<pollfd, 2> waits{{{timer.Number(), POLLIN}, {changes.Number(), POLLIN}}};
    while (!Withdrawn(file)) {
        if (waits[0].revents) return true;
        poll(waits.data(), waits.size(), -1);
        for (std::array<char, 1024> events; read(changes.Number(), events.data(), events.size()) > 0;) {
        }
    }
    return false;
}

bool ReadsMarkup(sd_bus* bus) {
    sd_bus_message* reply = nullptr;
    if (sd_bus_call_method(bus, Service, ServicePath, Service, "GetCapabilities", nullptr, &reply, "") < 0)
        return false;
    bool found = false;
    sd_bus_message_enter_container(reply, SD_BUS_TYPE_ARRAY, "s");
    for (const char* capability = nullptr; !found && sd_bus_message_read(reply, "s", &capability) > 0;)
        found = capability == std::string_view("body-markup");
    sd_bus_message_unref(reply);
    return found;
}

std::string EscapeMarkup(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

// What the desktop said when it showed a notification: which service it was, on which bus, since a service
// or a bus that has started again counts from 1 anew, and the number that it gave the notification.
struct Shown {
    std::string service;
    std::uint32_t id = 0;
};

// A service's name on the bus and a number: a longer file is not one that was written here.
constexpr std::size_t MostShownBytes = 4 << 10;

std::optional<Shown> ReadShown(const std::filesystem::path& file) {
    const FileRead text = WholeFile::Read(file, MostShownBytes);
    Shown shown;
    if (text && std::istringstream(std::string(AsText(text.bytes))) >> shown.service >> shown.id)
        return shown;
    return std::nullopt;
}

void WriteShown(const std::filesystem::path& file, const Shown& shown) {
    const std::string text = shown.service + ' ' + std::to_string(shown.id) + '\n';
    WholeFile::Replace(file, AsBytes(text));
}

// A bus started anew, as after a reboot, hands out the same names in the same order, so a name alone does not
// tell one service from another; the bus's own id does. Empty for no name, or a bus that gives no id.
std::string ServiceOn(sd_bus* bus, const char* name) {
    sd_id128_t busId;
    if (!name || !*name || sd_bus_get_bus_id(bus, &busId) < 0) return {};
    std::array<char, SD_ID128_STRING_MAX> text{};
    return std::string(sd_id128_to_string(busId, text.data())) + '/' + name;
}

// The service that runs now, empty when none is running.
std::string ServiceOwner(sd_bus* bus) {
    sd_bus_message* reply = nullptr;
    if (sd_bus_call_method(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                           "GetNameOwner", nullptr, &reply, "s", Service) < 0)
        return {};
    const char* owner = nullptr;
    std::string service = ServiceOn(bus, sd_bus_message_read(reply, "s", &owner) > 0 ? owner : nullptr);
    sd_bus_message_unref(reply);
    return service;
}

// The number of the earlier notification, if the service that showed it still runs.
std::uint32_t StillShown(sd_bus* bus, const std::filesystem::path& file) {
    const auto shown = ReadShown(file);
    return shown && shown->service == ServiceOwner(bus) ? shown->id : 0;
}

using Bus = std::unique_ptr<sd_bus, decltype(&sd_bus_flush_close_unref)>;

Bus OpenBus() {
    sd_bus* bus = nullptr;
    if (sd_bus_open_user(&bus) < 0) return {nullptr, sd_bus_flush_close_unref};
    return {bus, sd_bus_flush_close_unref};
}

// Without a session bus or a notification service, nothing happens.
void Show(const std::string& order, const WaitingNotification& notification) {
    constexpr int NoActions = 0, NoHints = 0, DefaultTimeOut = -1;
    const Bus bus = OpenBus();
    if (!bus) return;
    const std::string body =
        ReadsMarkup(bus.get()) ? EscapeMarkup(notification.message) : notification.message;
    const auto shownFile = WaitingNotification::ShownFileOf(order);
    sd_bus_message* reply = nullptr;
    if (sd_bus_call_method(bus.get(), Service, ServicePath, Service, "Notify", nullptr, &reply,
                           "susssasa{sv}i", notification.program.c_str(), StillShown(bus.get(), shownFile),
                           notification.icon.c_str(), notification.title.c_str(), body.c_str(), NoActions,
                           NoHints, DefaultTimeOut) < 0)
        return;
    Shown shown{.service = ServiceOn(bus.get(), sd_bus_message_get_sender(reply))};
    if (sd_bus_message_read(reply, "u", &shown.id) > 0 && !shown.service.empty())
        WriteShown(shownFile, shown);
    sd_bus_message_unref(reply);
}

void Close(const std::string& order) {
    const auto shownFile = WaitingNotification::ShownFileOf(order);
    const Bus bus = OpenBus();
    if (const std::uint32_t id = bus ? StillShown(bus.get(), shownFile) : 0)
        sd_bus_call_method(bus.get(), Service, ServicePath, Service, "CloseNotification", nullptr, nullptr,
                           "u", id);
    unlink(shownFile.c_str());
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc == 3 && argv[1] == std::string_view("--close")) {
        Close(argv[2]);
        return 0;
    }
    if (argc != 2) throw std::runtime_error("expected the file of one notification");
    const Descriptor file = WholeFile::OpenToRead(argv[1]);
    // When two are scheduled in quick succession, both processes may find the second file.
    if (!file || (flock(file.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)) return 0;

    const FileRead text = WholeFile::Read(file, WaitingNotification::MostBytes);
    if (text.TooLong()) throw std::length_error("the file is far too long to be a notification");
    if (!text) throw std::runtime_error("the notification's file cannot be read");
    const auto notification = WaitingNotification::Read(AsText(text.bytes));
    if (!AwaitTime(file, notification.at)) return 0;
    unlink(argv[1]);
    Show(argv[1], notification);
    return 0;
} catch (const std::exception& error) {
    std::cerr << std::filesystem::path(argv[0]).filename().string() << ": " << error.what() << '\n';
    return 1;
}

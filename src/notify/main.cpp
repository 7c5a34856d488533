// pondtrail-notify FILE: sleeps until the time that the file names, shows its notification on the desktop
// and removes the file. If the file is removed or replaced before then, it ends without showing anything.
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/timerfd.h>
#include <systemd/sd-bus.h>

#include <array>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "platform/storage/Descriptor.h"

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

// Without a session bus or a notification service, nothing happens.
void Show(const std::string& title, const std::string& message, const std::string& icon) {
    constexpr unsigned ReplacesNothing = 0;
    constexpr int NoActions = 0, NoHints = 0, DefaultTimeOut = -1;
    sd_bus* bus = nullptr;
    if (sd_bus_open_user(&bus) < 0) return;
    const std::string body = ReadsMarkup(bus) ? EscapeMarkup(message) : message;
    sd_bus_call_method(bus, Service, ServicePath, Service, "Notify", nullptr, nullptr, "susssasa{sv}i",
                       "Pondtrail", ReplacesNothing, icon.c_str(), title.c_str(), body.c_str(), NoActions,
                       NoHints, DefaultTimeOut);
    sd_bus_flush_close_unref(bus);
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 2) throw std::runtime_error("expected the file of one notification");
    const Descriptor file(open(argv[1], O_RDONLY));
    // When two are scheduled in quick succession, both processes may find the second file.
    if (!file || (flock(file.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)) return 0;

    const auto order = nlohmann::json::parse(std::ifstream(NameOf(file)));
    if (!AwaitTime(file, order.at("at"))) return 0;
    unlink(argv[1]);
    Show(order.at("title"), order.at("message"), order.at("icon"));
    return 0;
} catch (const std::exception& error) {
    std::cerr << "pondtrail-notify: " << error.what() << '\n';
    return 1;
}

#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <systemd/sd-bus.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/desktop/DesktopNotifier.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/Launch.h"
#include "platform/desktop/WaitingNotification.h"
#include "platform/storage/DataFolder.h"
#include "support/ReadBack.h"
#include "support/TestWorld.h"

namespace {

// The waiter is built beside the tests, as pondtrail-notify.
const ProgramIdentity Identity{
    .name = "Frog Trials", .identifier = "org.example.FrogTrials", .fileName = "pondtrail"};

// The real waiting processes, on a session bus that does not exist. One that fails to end hangs the test.
struct Notifications : testing::Test, TestWorld {
    Notifications() { setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1); }

    void ScheduleIn(double seconds) { notifier.Schedule({.id = 7, .at = clock.Now().AddSeconds(seconds)}); }
    bool Pending() const { return !host.files.List(folder.Path()).empty(); }

    // Each ends with that code.
    static void AwaitEveryWaiter(int code = 0) {
        for (int status = 0; wait(&status) > 0;)
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == code) << status;
    }

    static constexpr double Day = 24 * 60 * 60;
    SystemClock clock;
    DesktopNotifier notifier{Identity};
};

TEST_F(Notifications, ALaterOneTakesThePlaceOfTheFirstAndComesNoSoonerThanDue) {
    ScheduleIn(Day);
    const DateTime due = clock.Now().AddSeconds(0.5);
    ScheduleIn(0.5);
    AwaitEveryWaiter();
    EXPECT_GE(clock.Now(), due);
    EXPECT_FALSE(Pending());
}

TEST_F(Notifications, TheNextRunGetsTheDataFolderAndCanCancel) {
    {
        const DataFolderLock firstRun(folder.Path());
        ScheduleIn(Day);
    }
    const DataFolderLock secondRun(folder.Path());
    EXPECT_TRUE(Pending());
    DesktopNotifier(Identity).Cancel(7);
    AwaitEveryWaiter();
    EXPECT_FALSE(Pending());
}

// What stands at the notification's name, such as a folder or a file too long to be one, would keep every
// notification from being scheduled: it is kept under another name, as it was.
TEST_F(Notifications, WhatStandsAtItsNameIsSetAside) {
    const std::string name = "notification-7.json";
    const std::function<void()> plants[] = {
        [&] { folder.Write(name + "/theirs", "theirs"); },
        [&] { folder.Sparse(name, std::uintmax_t(100) << 30); },
    };
    for (std::size_t plant = 0; plant < std::size(plants); ++plant) {
        SCOPED_TRACE(plant);
        plants[plant]();
        ScheduleIn(0.5);
        AwaitEveryWaiter();
        // The waiter took it, and is done with it.
        EXPECT_FALSE(std::filesystem::exists(folder.Path() + "/" + name));
        std::vector<std::filesystem::path> kept;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            if (entry.path().filename().native().starts_with(name + ".kept-")) kept.push_back(entry.path());
        ASSERT_EQ(kept.size(), 1u);
        if (plant == 0) {
            EXPECT_EQ(ReadBack(kept[0] / "theirs"), Bytes({'t', 'h', 'e', 'i', 'r', 's'}));
        } else {
            EXPECT_EQ(std::filesystem::file_size(kept[0]), std::uintmax_t(100) << 30);
        }
        std::filesystem::remove_all(kept[0]);
    }
}

// A desktop of its own: a private session bus, and on it a notification service that records what it is
// asked and says that it reads markup.
class Desktop {
public:
    struct Call {
        std::string method;
        std::uint32_t id = 0;
        std::string title, body;

        bool operator==(const Call&) const = default;
    };
    // All that a notification on this desktop shows.
    struct Shown {
        std::string program, icon, title, body;

        bool operator==(const Shown&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Shown& shown) {
            return out << testing::PrintToString(
                       std::vector{shown.program, shown.icon, shown.title, shown.body});
        }
    };

    Desktop() {
        const std::string address = "unix:path=" + busFolder.Path() + "/bus";
        StartBus(address);
        setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
        service = std::thread([this, address] { Serve(address); });
        for (int tries = 0; tries < 200 && !ready; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    ~Desktop() {
        stop = true;
        service.join();
        if (daemon > 0) kill(daemon, SIGTERM);
    }

    bool Ready() const { return ready; }
    std::vector<Call> Calls() const {
        const std::lock_guard lock(mutex);
        return calls;
    }
    std::vector<Shown> AllShown() const {
        const std::lock_guard lock(mutex);
        return shown;
    }

private:
    // The bus leaves its starter at once, so that the waiters are this program's only children.
    void StartBus(const std::string& address) {
        std::vector<std::string> arguments{"dbus-daemon", "--session",     "--fork",
                                           "--nopidfile", "--print-pid=1", "--address=" + address};
        std::vector<char*> argv;
        for (auto& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        int pipe[2];
        if (::pipe(pipe) != 0) return;
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_adddup2(&files, pipe[1], STDOUT_FILENO);
        pid_t starter = 0;
        const bool started = posix_spawnp(&starter, argv[0], &files, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&files);
        close(pipe[1]);
        if (started) waitpid(starter, nullptr, 0);
        std::string text(32, '\0');
        const auto length = read(pipe[0], text.data(), text.size());
        close(pipe[0]);
        daemon = length > 0 ? std::atoi(text.c_str()) : 0;
    }

    void Serve(const std::string& address) {
        sd_bus* bus = nullptr;
        sd_bus_new(&bus);
        sd_bus_set_address(bus, address.c_str());
        sd_bus_set_bus_client(bus, 1);
        static const sd_bus_vtable Vtable[] = {
            SD_BUS_VTABLE_START(0), SD_BUS_METHOD("GetCapabilities", "", "as", &Desktop::Capabilities, 0),
            SD_BUS_METHOD("Notify", "susssasa{sv}i", "u", &Desktop::Notify, 0),
            SD_BUS_METHOD("CloseNotification", "u", "", &Desktop::Close, 0), SD_BUS_VTABLE_END};
        if (sd_bus_start(bus) >= 0 &&
            sd_bus_add_object_vtable(bus, nullptr, "/org/freedesktop/Notifications",
                                     "org.freedesktop.Notifications", Vtable, this) >= 0 &&
            sd_bus_request_name(bus, "org.freedesktop.Notifications", 0) >= 0)
            ready = true;
        while (!stop) {
            while (sd_bus_process(bus, nullptr) > 0) {
            }
            sd_bus_wait(bus, 20'000);
        }
        sd_bus_flush_close_unref(bus);
    }

    static int Capabilities(sd_bus_message* call, void*, sd_bus_error*) {
        return sd_bus_reply_method_return(call, "as", 2, "body", "body-markup");
    }

    static int Notify(sd_bus_message* call, void* self, sd_bus_error*) {
        const char *app = nullptr, *icon = nullptr, *title = nullptr, *body = nullptr;
        std::uint32_t replaces = 0;
        sd_bus_message_read(call, "susss", &app, &replaces, &icon, &title, &body);
        auto& desktop = *static_cast<Desktop*>(self);
        const std::lock_guard lock(desktop.mutex);
        const std::uint32_t id = replaces ? replaces : ++desktop.lastId;
        desktop.calls.push_back({"Notify", replaces, title, body});
        desktop.shown.push_back({app, icon, title, body});
        return sd_bus_reply_method_return(call, "u", id);
    }

    static int Close(sd_bus_message* call, void* self, sd_bus_error*) {
        std::uint32_t id = 0;
        sd_bus_message_read(call, "u", &id);
        auto& desktop = *static_cast<Desktop*>(self);
        const std::lock_guard lock(desktop.mutex);
        desktop.calls.push_back({"CloseNotification", id});
        return sd_bus_reply_method_return(call, "");
    }

    TempFolder busFolder;
    pid_t daemon = 0;
    std::thread service;
    std::atomic<bool> ready = false, stop = false;
    mutable std::mutex mutex;
    std::vector<Call> calls;
    std::vector<Shown> shown;
    std::uint32_t lastId = 40;
};

struct OnADesktop : Notifications {
    Desktop desktop;
};

TEST_F(OnADesktop, ANotificationTakesThePlaceOfTheLastAndCancellingTakesItAway) {
    ASSERT_TRUE(desktop.Ready());
    const auto show = [this](const std::string& message) {
        notifier.Schedule({.id = 7, .title = "Pondtrail", .message = message, .at = clock.Now()});
        AwaitEveryWaiter();
    };
    show("Fern <& co> is home");
    show("Fern is home");
    notifier.Cancel(7);
    AwaitEveryWaiter();
    notifier.Cancel(7);
    AwaitEveryWaiter();
    using Call = Desktop::Call;
    EXPECT_THAT(
        desktop.Calls(),
        testing::ElementsAre(Call{"Notify", 0, "Pondtrail", "Fern &lt;&amp; co&gt; is home"},
                             Call{"Notify", 41, "Pondtrail", "Fern is home"}, Call{"CloseNotification", 41}));
    EXPECT_FALSE(Pending());
}

// What the desktop answered is kept in a new file of the waiter's own: a link planted at its draft's name is
// removed, never written through.
TEST_F(OnADesktop, TheWaiterNeverWritesThroughALinkAtItsDraftsName) {
    ASSERT_TRUE(desktop.Ready());
    const TempFolder elsewhere;
    const std::string theirs = elsewhere.Write("theirs", "theirs");
    const std::filesystem::path shown =
        WaitingNotification::ShownFileOf(WaitingNotification::FileOf(folder.Path(), 7));
    folder.Link(shown.filename().string() + ".draft", theirs);

    notifier.Schedule({.id = 7, .title = "Pondtrail", .message = "Fern is home", .at = clock.Now()});
    AwaitEveryWaiter();
    EXPECT_EQ(AsText(ReadBack(theirs, host.files).value()), std::string_view("theirs"));
    EXPECT_FALSE(std::filesystem::is_symlink(shown));
    notifier.Cancel(7);
    AwaitEveryWaiter();
    using Call = Desktop::Call;
    EXPECT_THAT(desktop.Calls(), testing::ElementsAre(Call{"Notify", 0, "Pondtrail", "Fern is home"},
                                                      Call{"CloseNotification", 41}));
    EXPECT_FALSE(Pending());
}

// The waiter reads its files as the game reads its own: a pipe planted at a name holds nothing up, and a file
// far longer than the waiter writes is not one of its own.
TEST_F(OnADesktop, TheWaiterNeitherWaitsOnAPipeNorTrustsAFileFarTooLong) {
    ASSERT_TRUE(desktop.Ready());
    const std::string file = WaitingNotification::FileOf(folder.Path(), 7);
    const std::string shown = WaitingNotification::ShownFileOf(file);
    const std::function<void()> plantAtShown[] = {
        [&] { ASSERT_TRUE(std::filesystem::remove(shown) && mkfifo(shown.c_str(), 0600) == 0); },
        // Its start is still sound.
        [&] { std::filesystem::resize_file(shown, std::uintmax_t(100) << 30); },
    };
    for (const auto& plant : plantAtShown) {
        notifier.Schedule({.id = 7, .title = "Pondtrail", .message = "Fern is home", .at = clock.Now()});
        AwaitEveryWaiter();
        plant();
        notifier.Cancel(7);
        AwaitEveryWaiter();
        EXPECT_FALSE(host.files.Exists(shown));
    }

    const std::string waiter =
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("pondtrail-notify");
    const WaitingNotification due{.at = std::time(nullptr), .program = Identity.name, .title = "Pondtrail"};
    const std::function<void()> plantAtFile[] = {
        [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
        // Due now and sound, but far longer than any that the game writes.
        [&] {
            folder.Write(std::filesystem::path(file).filename(),
                         due.Write() + std::string(WaitingNotification::MostBytes, ' '));
        },
    };
    for (const auto& plant : plantAtFile) {
        std::filesystem::remove(file);
        plant();
        ASSERT_TRUE(Launch({waiter, file}));
        AwaitEveryWaiter(1);
    }
    using Call = Desktop::Call;
    EXPECT_THAT(desktop.Calls(), testing::ElementsAre(Call{"Notify", 0, "Pondtrail", "Fern is home"},
                                                      Call{"Notify", 0, "Pondtrail", "Fern is home"}));
}

// What the game writes is what the waiter reads and shows, all of it, whatever the text holds.
TEST_F(OnADesktop, TheWaiterShowsAllThatWasScheduled) {
    ASSERT_TRUE(desktop.Ready());
    const std::string title = "Fern's \"trip\"", message = "Back from the sea 🐚\n\twith a gift \\ or two";
    notifier.Schedule({.id = 7, .title = title, .message = message, .at = clock.Now()});
    AwaitEveryWaiter();
    const auto icon = Assets::Get().Locate("art/ui/app-icon.png");
    ASSERT_TRUE(icon);
    EXPECT_THAT(desktop.AllShown(),
                testing::ElementsAre(Desktop::Shown{Identity.name, *icon, title, message}));
}

// A desktop started anew, after a reboot say, hands its service the same name on the bus and counts from the
// same number again, so the number left from before belongs to some other program's notification.
TEST_F(Notifications, OneFromAnEarlierDesktopIsNeitherReplacedNorTakenAway) {
    std::optional<Desktop> desktop;
    desktop.emplace();
    ASSERT_TRUE(desktop->Ready());
    notifier.Schedule({.id = 7, .title = "Pondtrail", .message = "Fern is home", .at = clock.Now()});
    AwaitEveryWaiter();
    ASSERT_THAT(desktop->Calls(), testing::SizeIs(1));

    desktop.reset();
    desktop.emplace();
    ASSERT_TRUE(desktop->Ready());
    notifier.Cancel(7);
    AwaitEveryWaiter();
    EXPECT_THAT(desktop->Calls(), testing::IsEmpty());

    desktop.reset();
    desktop.emplace();
    ASSERT_TRUE(desktop->Ready());
    notifier.Schedule({.id = 7, .title = "Pondtrail", .message = "Fern is home", .at = clock.Now()});
    AwaitEveryWaiter();
    desktop.reset();
    desktop.emplace();
    ASSERT_TRUE(desktop->Ready());
    notifier.Schedule({.id = 7, .title = "Pondtrail", .message = "Fern is back", .at = clock.Now()});
    AwaitEveryWaiter();
    EXPECT_THAT(desktop->Calls(),
                testing::ElementsAre(Desktop::Call{"Notify", 0, "Pondtrail", "Fern is back"}));
}

}  // namespace

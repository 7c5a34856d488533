#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "platform/desktop/DesktopNotifier.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/storage/DataFolder.h"
#include "support/TestWorld.h"

namespace {

// The real waiting processes, on a session bus that does not exist. One that fails to end hangs the test.
struct Notifications : testing::Test, TestWorld {
    Notifications() { setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1); }

    void ScheduleIn(double seconds) { notifier.Schedule({.id = 7, .at = clock.Now().AddSeconds(seconds)}); }
    bool Pending() const { return !host.files.List(folder.Path()).empty(); }

    static void AwaitEveryWaiter() {
        for (int status = 0; wait(&status) > 0;) EXPECT_EQ(status, 0);
    }

    static constexpr double Day = 24 * 60 * 60;
    SystemClock clock;
    DesktopNotifier notifier;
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
    DesktopNotifier().Cancel(7);
    AwaitEveryWaiter();
    EXPECT_FALSE(Pending());
}

}  // namespace

/*
 * Holds the desktop's facilities in one object and drives the world from its loop. Each turn
 * drains the event queue into the input and the window state, and then either runs a frame and
 * waits for the next or, while the window is away, sits blocked until events end the pause.
 * Uptimes tie the steps together: lastFrame gives a frame its length, frameDue its pace, lastEvent
 * the doze, and focusLost the pause.
 */
#include "platform/desktop/DesktopHost.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <optional>
#include <random>
#include <utility>

#include "platform/desktop/DesktopNotifier.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/SdlInput.h"
#include "platform/desktop/SdlSpeaker.h"
#include "platform/desktop/WindowScreen.h"
#include "platform/device/SeededDice.h"
#include "platform/input/InputFeed.h"
#include "platform/net/CurlHttp.h"
#include "platform/providers/standin/StandIns.h"
#include "platform/scene/World.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/DiskFiles.h"

namespace {

constexpr double SecondsUnfocusedUntilPause = 30;
// After a hitch the game goes on from where it was instead of leaping ahead.
constexpr double LongestFrame = 0.15;
// The longer nothing moves and nobody touches anything, the rarer frames become. Any event wakes the loop.
constexpr double DozePerStillSecond = 0.05;
constexpr double LongestDoze = 0.1;

// Left alone, the allocator keeps the memory of decoded pictures after they are freed.
void ReturnLargeBlocksWhenFreed() {
    // A threshold set by hand also stops glibc from raising it by itself. Blocks from 256 KiB up
    // then get their own mapping, which goes back to the system when freed.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
}

}  // namespace

class DesktopHost::Device {
public:
    explicit Device(const DesktopOptions& options)
        : title(options.identity.name),
          application(
              options.identity.identifier,
              PrepareDataFolder(options.dataFolder.empty() ? DefaultDataFolder(options.identity.fileName)
                                                           : options.dataFolder)),
          lock(application.DataFolder()),
          screen(options.screenSize, options.identity.name),
          notifier(options.identity),
          shareSheet(options.identity) {}

    void Run(World& world) {
        screen.Open(title, "ui/app-icon");
        // Without this the first frame would be measured from an uptime of zero.
        lastFrame = frameDue = clock.Uptime();
        for (TakeEvents(); !application.QuitAsked(); TakeEvents()) {
            if (Away()) {
                SitOutPause(world);
            } else {
                RunFrame(world);
                AwaitNextFrame();
            }
        }
        world.Quit();
    }

private:
    void RunFrame(World& world) {
        const double now = clock.Uptime();
        // The exchange stores the new time even when the length is cut, so after a hitch of 2
        // seconds the world moves on by 0.15 and the rest is dropped.
        const double seconds = std::min(now - std::exchange(lastFrame, now), LongestFrame);
        world.RunFrame(static_cast<float>(seconds));
        screen.Refresh();
        speaker.RestIfSilent();
    }

    void AwaitNextFrame() {
        const double now = clock.Uptime();
        // Counting from the due time keeps small delays from adding up: at 60 frames a second, due
        // at 1.000 and now 1.010 gives 1.017, a wait of about 7 ms. If that time has already
        // passed, now takes its place, so missed frames are not made up in a burst.
        frameDue = std::max(frameDue + application.FrameSeconds(), now);
        SDL_Delay(static_cast<Uint32>((frameDue - now) * 1000));

        const double stillFor = now - std::max(lastEvent, screen.LastChange());
        // Measured from the start of the last frame: one still second spaces frames 0.05 seconds
        // apart, two or more 0.1. The clock is read again because the delay above has used up
        // time.
        const double doze = lastFrame + std::min(stillFor * DozePerStillSecond, LongestDoze) - clock.Uptime();
        if (doze <= 0) return;
        // With no event to fill in, SDL leaves the one that woke it in the queue for TakeEvents.
        SDL_WaitEventTimeout(nullptr, static_cast<int>(doze * 1000));
        frameDue = clock.Uptime();
    }

    void SitOutPause(World& world) {
        speaker.Suspend();
        world.SetPaused(true);
        // Events taken here reach the window state but not the input.
        for (SDL_Event event; Away() && !application.QuitAsked() && SDL_WaitEvent(&event);) {
            NoteWindowState(event);
            screen.Refresh();
        }
        if (application.QuitAsked()) return;
        // A finger or button may have been let go during the pause without the input hearing of
        // it.
        InputFeed::CancelTouches();
        world.SetPaused(false);
        speaker.Resume();
        // The time away must count neither as a frame nor as stillness.
        lastFrame = lastEvent = clock.Uptime();
    }

    bool Away() const {
        return minimised || (focusLost && clock.Uptime() - *focusLost >= SecondsUnfocusedUntilPause);
    }

    void TakeEvents() {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            lastEvent = clock.Uptime();
            NoteWindowState(event);
            input.Feed(event);
        }
    }

    void NoteWindowState(const SDL_Event& event) {
        screen.Notice(event);
        if (event.type == SDL_QUIT) application.Quit();
        // Where no window manager hands out the focus, a click has to stand in for it.
        if (event.type == SDL_MOUSEBUTTONDOWN) focusLost.reset();
        if (event.type != SDL_WINDOWEVENT) return;
        switch (event.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED: minimised = true; break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: minimised = false; break;
            case SDL_WINDOWEVENT_FOCUS_LOST: focusLost = clock.Uptime(); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                minimised = false;
                focusLost.reset();
                break;
        }
    }

    std::string title;
    // Members are made in this order and destroyed in reverse: the lock needs the application's
    // folder, and the input needs the screen.
    DiskFiles files;
    SystemClock clock;
    SeededDice dice{std::random_device()()};
    DesktopApplication application;
    DataFolderLock lock;
    WindowScreen screen;
    SdlInput input{screen};
    SdlSpeaker speaker;
    DesktopNotifier notifier;
    DesktopShareSheet shareSheet;
    CurlHttp http;
    StandIns standIns;

    // Times are the clock's uptime.
    double lastFrame = 0, frameDue = 0, lastEvent = 0;
    std::optional<double> focusLost;
    bool minimised = false;
};

DesktopHost::DesktopHost(const DesktopOptions& options) {
    // Has to come before the device, whose members already allocate.
    ReturnLargeBlocksWhenFreed();
    device = std::make_unique<Device>(options);
}

// Stands here because the unique_ptr can only delete a Device whose definition is known.
DesktopHost::~DesktopHost() = default;

void DesktopHost::Run(World& world) {
    device->Run(world);
}

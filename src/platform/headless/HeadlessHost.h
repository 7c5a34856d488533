// A device without a window, for tests and play scripts. Its time passes only as it is stepped, it draws only
// when pixels are read, and what would leave the program is recorded instead. Files and HTTP are real.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/Speaker.h"
#include "platform/device/Application.h"
#include "platform/device/Clock.h"
#include "platform/device/Notifier.h"
#include "platform/device/ProgramIdentity.h"
#include "platform/device/SeededDice.h"
#include "platform/device/ShareSheet.h"
#include "platform/graphics/Screen.h"
#include "platform/net/CurlHttp.h"
#include "platform/providers/standin/StandIns.h"
#include "platform/storage/DiskFiles.h"

struct HeadlessOptions {
    // Made if it is missing.
    std::string dataFolder;
    Size screenSize{640, 1138};
    DateTime start{2024, 5, 15, 12};
    std::uint32_t seed = 1;
    std::string language = "en";
    std::string version = Application::BuiltVersion();
    // Nameless unless the program gives its own.
    ProgramIdentity identity;
};

class VirtualClock : public Clock {
public:
    explicit VirtualClock(DateTime start) : base(start) {}

    DateTime Now() const override { return base.AddSeconds(uptime); }
    DateTime UtcNow() const override { return Now().AddSeconds(-secondsAheadOfUtc); }
    double Uptime() const override { return uptime; }

    // These two change the wall clock only, forwards or back.
    void Set(DateTime now) { base = now.AddSeconds(-uptime); }
    void Move(double seconds) { base = base.AddSeconds(seconds); }
    void Pass(double seconds) { uptime += seconds; }

    int secondsAheadOfUtc = 0;

private:
    DateTime base;
    double uptime = 0;
};

class HeadlessScreen : public Screen {
public:
    explicit HeadlessScreen(Size size) : size(size) {}

    Size Dimensions() const override { return size; }
    float Density() const override { return 1; }
    void Show(DrawList newFrame) override { frame = std::move(newFrame); }
    Bitmap ReadPixels() override;
    void SetCaret(std::optional<Rect> newCaret) override { caret = newCaret; }
    std::string Clipboard() const override { return clipboard; }
    void SetClipboard(const std::string& text) override { clipboard = text; }

    Size size;
    DrawList frame;
    std::optional<Rect> caret;
    std::string clipboard;
};

class HeadlessApplication : public Application {
public:
    explicit HeadlessApplication(const HeadlessOptions& options);

    std::string Version() const override { return version; }
    std::string Identifier() const override { return identifier; }
    std::string DataFolder() const override { return dataFolder; }
    std::string Language() const override { return language; }
    // The frames come at the pace of whoever steps the host; the rate asked for is only recorded.
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
    void Quit() override { quitAsked = true; }
    bool OpenLink(std::string_view link) override;

    std::string identifier, version, dataFolder, language;
    int targetFrameRate = 60;
    bool quitAsked = false;
    std::vector<std::string> openedLinks;
};

class RecordingNotifier : public Notifier {
public:
    bool CheckCreateChannel() const override { return true; }
    void CreateChannel(const std::string&, const std::string&) override {}
    void Schedule(const Notification& notification) override { waiting[notification.id] = notification; }
    void Cancel(int id) override { waiting.erase(id); }
    bool IgnoresPowerSaving() const override { return ignoresPowerSaving; }

    std::map<int, Notification> waiting;
    bool ignoresPowerSaving = true;
};

class RecordingSpeaker : public Speaker {
public:
    void PlayMusic(const AudioClip& clip) override { music = tunes.emplace_back(clip.name); }
    void StopMusic() override { music.clear(); }
    void PlayEffect(const AudioClip& clip) override { effects.push_back(clip.name); }
    void StopEffects() override {}
    void SetMusicGain(float gain) override { musicGain = gain; }
    void SetEffectGain(float gain) override { effectGain = gain; }

    // The name of the tune that plays, and of every tune and effect that was started.
    std::string music;
    std::vector<std::string> tunes, effects;
    float musicGain = 1, effectGain = 1;
};

class RecordingShareSheet : public ShareSheet {
public:
    struct Shared {
        std::string text, picturePath;
    };

    bool Share(const std::string& text, const std::string& picturePath) override;

    std::vector<Shared> shared;
};

// On a network or not as a test says, whatever the machine is.
class HeadlessHttp : public CurlHttp {
public:
    std::unique_ptr<Request> Fetch(const std::string& url) override {
        requested.push_back(url);
        return CurlHttp::Fetch(url);
    }
    std::unique_ptr<Request> Post(const std::string& url, const Form& form) override {
        requested.push_back(url);
        return CurlHttp::Post(url, form);
    }
    bool Reachable(const std::string& url) const override { return reachable && CurlHttp::Reachable(url); }

    // Every address that a request was made for, in order.
    std::vector<std::string> requested;

    // False cuts everything off, also the loopback servers and stand-ins that play the outside world.
    bool reachable = true;
    // False is a desktop without a network.
    bool onNetwork = true;

private:
    bool OnNetwork() const override { return onNetwork; }
};

class HeadlessHost {
public:
    static constexpr int FramesPerSecond = 60;

    explicit HeadlessHost(const HeadlessOptions& options);

    // Runs one frame of the world. While a request is under way, the frame also lasts its time in reality,
    // so that a time-out gives a server as long as it would in the window.
    void Step(double seconds = 1.0 / FramesPerSecond);

    DiskFiles files;
    VirtualClock clock;
    SeededDice dice;
    HeadlessApplication application;
    HeadlessScreen screen;
    RecordingSpeaker speaker;
    RecordingNotifier notifier;
    RecordingShareSheet shareSheet;
    HeadlessHttp http;
    // Made anew when the program is started again on the same device.
    std::optional<StandIns> standIns{std::in_place};
};

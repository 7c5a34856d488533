/*
 * Sets up the headless host with its settings and content, and turns seconds, touches and keys
 * into whole frames. All the helpers that let time pass come down to Step. Input is fed first and
 * a frame run after it, so the game has had a frame to react when the call returns.
 */
#include "support/TestWorld.h"

#include <cmath>
#include <filesystem>

#include "platform/Components.h"

namespace {

// The fallback folder is declared before the host, so it already exists when the host's options
// are made.
HeadlessOptions WithDataFolder(HeadlessOptions options, const TempFolder& fallback) {
    if (options.dataFolder.empty()) options.dataFolder = fallback.Path();
    return options;
}

std::vector<std::string> OverBakedContent(std::vector<std::string> folders) {
    // Goes last, because folders earlier in the list win.
    folders.push_back(Assets::BakedFolder());
    // Tests that bring all their own content also run before the first bake.
    std::filesystem::create_directories(folders.back());
    return folders;
}

// Rounds to the nearest frame: a product of 2.9999 gives 3, where a bare cast would give 2.
int Frames(double seconds) {
    return static_cast<int>(std::lround(seconds * HeadlessHost::FramesPerSecond));
}

}  // namespace

TestWorld::TestWorld(const TestWorldOptions& options)
    : host(WithDataFolder(options.host, folder)),
      settings(Yaml::Parse(options.settings, "settings.yaml")),
      assets(OverBakedContent(options.overlays)) {
    // A static, so the components are registered once per process, however many worlds the tests
    // make.
    [[maybe_unused]] static const bool registered = (RegisterPlatformComponents(), true);
}

void TestWorld::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) host.Step();
}

void TestWorld::RunSeconds(double seconds) {
    Step(Frames(seconds));
}

bool TestWorld::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again after the last, so zero seconds
    // means one test and no frame.
    for (int framesLeft = Frames(seconds); !condition(); --framesLeft) {
        if (framesLeft == 0) return false;
        Step();
    }
    return true;
}

void TestWorld::Tap(Vec2 at) {
    // With no frames to move in, the loop in Drag is skipped and nothing is divided by zero; a tap
    // takes two frames.
    Drag(at, at, 0);
}

void TestWorld::Drag(Vec2 from, Vec2 to, int frames) {
    InputFeed::Press(from);
    Step();
    for (int frame = 1; frame <= frames; ++frame) {
        // The share runs from 1/frames to 1, so the pointer is at `to` before it is released. With
        // 10 frames, a drag takes 12 in all.
        InputFeed::Move(from + (to - from) * (static_cast<float>(frame) / frames));
        Step();
    }
    InputFeed::Release(to);
    Step();
}

void TestWorld::Type(const std::string& text) {
    InputFeed::Type(text);
    Step();
}

void TestWorld::Press(Key key) {
    InputFeed::PressKey(key);
    Step();
}

Bitmap TestWorld::Screenshot(const std::string& file) {
    Bitmap pixels = host.screen.ReadPixels();
    if (!file.empty() && !host.files.Replace(file, pixels.EncodePng()))
        throw std::runtime_error("cannot write " + file);
    return pixels;
}

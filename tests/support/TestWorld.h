// An empty world on the headless host, with the baked content and a data folder of its own.
// Positions are screen pixels from the bottom left.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/assets/Assets.h"
#include "platform/device/Settings.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/input/InputFeed.h"
#include "platform/scene/World.h"
#include "support/TempFolder.h"

struct TestWorldOptions {
    // Folders whose files are found before those of the baked content, such as "fixtures/small-map".
    std::vector<std::string> overlays;
    // The text of the settings file.
    std::string settings;
    // Without a data folder, a temporary one is used.
    HeadlessOptions host;
};

class TestWorld {
public:
    explicit TestWorld(const TestWorldOptions& options = {});

    void Step(int frames = 1);
    void RunSeconds(double seconds);
    // False when it has not come about within the time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 10);

    // Each runs the frames that it takes.
    void Tap(Vec2 at);
    void Drag(Vec2 from, Vec2 to, int frames = 10);
    void Type(const std::string& text);
    void Press(Key key);
    void Back() { Press(Key::Back); }

    // The last frame, also saved as a PNG if a file is named.
    Bitmap Screenshot(const std::string& file = {});

    TempFolder folder;
    HeadlessHost host;
    Settings settings;
    Assets assets;
    World world;
};

// The real game on the headless host, and the things that a player can do to it.
// Positions here are screen pixels from the bottom left, as everywhere in the game.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/Options.h"
#include "platform/assets/Assets.h"
#include "platform/device/Settings.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"

// A line of a script did not come true. `try` passes over these, but not over a fault of the game.
struct PlayFailure : std::runtime_error {
    using runtime_error::runtime_error;
};

class Player {
public:
    Player(const Options& options, const HeadlessOptions& device);

    // The game starts when it is first needed, so that a script can set the device up before.
    void Start();
    bool Running() const { return world.has_value(); }
    void Quit();
    // Ends the game without telling it.
    void Kill();
    void UseSettings(Yaml root) { settings.emplace(std::move(root)); }

    void Step();
    void Wait(double seconds);
    // False when it has not come about within the time.
    bool WaitFor(const std::function<bool()>& condition, double seconds);
    // Loading is over, no change is under way, and the scene has faded in.
    bool SceneSettled() const;

    // Presses at `from`, rests for `holdSeconds`, moves to `to` and lets go.
    void Stroke(Vec2 from, Vec2 to, double holdSeconds = 0);
    void Tap(Vec2 at) { Stroke(at, at); }
    // Puts the finger down there, or moves it if it is down.
    void Touch(Vec2 at);
    void Release();
    void Wheel(Vec2 at, float notches);
    void Type(const std::string& text);
    void Press(Key key);
    void Away(double seconds);

    HeadlessHost host;
    // Lower is a slow machine, on which the same time takes fewer frames.
    int framesPerSecond = HeadlessHost::FramesPerSecond;

private:
    std::string firstScene;
    std::optional<Settings> settings;
    Assets assets;
    std::optional<World> world;
};

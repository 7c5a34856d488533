/*
 * Drives the game frame by frame in place of a person. Input goes into InputFeed first, and the
 * Step that follows lets the game see it. Waits and gestures advance through that same Step, so
 * their length in frames depends on framesPerSecond. Start has to come before anything that uses
 * the world.
 */
#include "play/Player.h"

#include <algorithm>

#include "app/Edition.h"
#include "data/SuperGameMaster.h"
#include "foundation/behaviours/FadeController.h"
#include "foundation/behaviours/SimpleFade.h"
#include "platform/input/InputFeed.h"
#include "platform/ui/Image.h"

Player::Player(const Options& options, const HeadlessOptions& device)
    : host(device),
      firstScene(options.firstScene),
      settings(options.LoadSettings()),
      assets({Assets::BakedFolder()}) {
    Edition::RegisterComponents();
}

void Player::Start() {
    if (Running()) return;
    InputFeed::Reset();
    // Step would throw at once if an earlier request to quit were still set.
    host.application.quitAsked = false;
    world.emplace().LoadScene(firstScene);
    host.Step();
}

void Player::Quit() {
    if (Running()) world->Quit();
    Kill();
}

void Player::Kill() {
    world.reset();
    host.standIns.emplace();
}

void Player::Step() {
    // Checked before the frame, so the frame that asks to quit still ends normally and the next
    // one throws.
    if (host.application.quitAsked) throw PlayFailure("the game has quit");
    host.Step(1.0 / framesPerSecond);
}

void Player::Wait(double seconds) {
    WaitFor([this] { return host.application.quitAsked; }, seconds);
}

bool Player::WaitFor(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before each frame, and the time is rounded to whole frames: 0.25
    // seconds at 10 frames a second allows 3, while 0.04 seconds allows none.
    for (double frames = seconds * framesPerSecond; !condition(); --frames) {
        if (frames < 0.5) return false;
        Step();
    }
    return true;
}

bool Player::SceneSettled() const {
    if (world->SceneLoadPending() || !world->Live<SimpleFade>().empty()) return false;
    if (SuperGameMaster::Get() &&
        (SuperGameMaster::nowLoading || SuperGameMaster::NextScene != Scenes::NONE ||
         SuperGameMaster::NowScene == Scenes::_Reload))
        return false;
    return std::ranges::all_of(world->Live<FadeController>(), [](const FadeController* fade) {
        // A finished fade may have ended opaque, so it must be transparent as well.
        return fade->checkFadeComplete() && fade->Object().Get<Image>().color.a == 0;
    });
}

void Player::Stroke(Vec2 from, Vec2 to, double holdSeconds) {
    constexpr int MovesPerSecond = 5;
    // At 60 frames a second the move takes 12 frames; below 5 it still takes one.
    const int moveFrames = std::max(framesPerSecond / MovesPerSecond, 1);

    InputFeed::Press(from);
    Step();
    Wait(holdSeconds);
    for (int frame = 1; from != to && frame <= moveFrames; ++frame) {
        InputFeed::Move(from + (to - from) * (static_cast<float>(frame) / moveFrames));
        Step();
    }
    InputFeed::Release(to);
    Step();
}

void Player::Touch(Vec2 at) {
    // A finger already down is moved, not pressed again.
    if (Input::PointerHeld())
        InputFeed::Move(at);
    else
        InputFeed::Press(at);
    Step();
}

void Player::Release() {
    InputFeed::Release(Input::PointerPosition());
    Step();
}

void Player::Wheel(Vec2 at, float notches) {
    InputFeed::Move(at);
    InputFeed::Scroll({0, notches});
    Step();
}

void Player::Type(const std::string& text) {
    InputFeed::Type(text);
    Step();
}

void Player::Press(Key key) {
    InputFeed::PressKey(key);
    Step();
}

void Player::Away(double seconds) {
    world->SetPaused(true);
    // The clock jumps while the world is paused, so no frame runs during the absence.
    host.clock.Move(seconds);
    world->SetPaused(false);
    Step();
}

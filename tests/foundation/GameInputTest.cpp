/*
 * Feeds simulated presses, moves and keys through InputFeed and checks the flicks, clicks, pinches
 * and key reports that GameInput derives from them. The pointer tests run once with touchScreen
 * off and once with it on, so an expectation has to hold for both or be scaled by the parameter.
 * Most reports describe a single frame, which is why the tests step between an input and the
 * question about it.
 */
#include "foundation/input/GameInput.h"

#include "foundation/Stage.h"

using namespace LocalApplication;

namespace {

// For the mouse, and for fingers.
struct Pointing : Stage, testing::WithParamInterface<bool> {
    // Members are initialised before this body runs, so input already refers to the component in
    // the world that the Stage base has built.
    Pointing() { input.touchScreen = GetParam(); }

    GameInput& input = SceneObject::Create("Input").Add<GameInput>();
    const Vec2 start{300, 500};
};

INSTANTIATE_TEST_SUITE_P(GameInput, Pointing, testing::Bool());

TEST_P(Pointing, AFlickIsQuickAndLongAndLastsOneFrame) {
    // An even diagonal counts as Up. The last move counts as Left because its 60 across outweighs
    // its 50 down.
    for (const auto& [move, arrow] :
         {std::pair{Vec2(33, 0), Arrow::Right}, {{50, 50}, Arrow::Up}, {{-60, -50}, Arrow::Left}}) {
        Drag(start, start + move);
        EXPECT_EQ(input.GetFlickDirection(), arrow);
        Step();
        EXPECT_EQ(input.GetFlickDirection(), Arrow::Empty);
    }
    // The drag with 40 leaves the Left of the loop as the last flick, while a quick move of only
    // 31 resets it to unknown. The 33 above was long enough.
    Drag(start, start + Vec2(200, 0), 40);
    EXPECT_TRUE(input.IsLastFlickLeft());
    Drag(start, start + Vec2(31, 0));
    EXPECT_TRUE(input.IsLastFlickUnknown());

    Drag(start, start + Vec2(250, 0), 25);
    EXPECT_EQ(input.GetFlickVector(), Vec3(180, 0, 0));
}

TEST_P(Pointing, AClickIsShortAndStill) {
    Drag(start, start + Vec2(5, 0));
    EXPECT_EQ(input.FindClick(), 0);
    Step();
    EXPECT_EQ(input.FindUp(), -1);
    Drag(start, start + Vec2(12, 0));
    EXPECT_EQ(input.FindClick(), -1);

    // The press lasts longer than 500 but less than 1000, so only the first limit lets it pass as
    // an ordinary release.
    Hold(start, 36);
    EXPECT_TRUE(input.IsUp(0, {.longPressTime = 500}));
    EXPECT_FALSE(input.IsShortUp() || input.IsUp(0, {.longPressTime = 1000}) || input.IsUp(1));

    BuildWidget("{name: Sheet, rect: fill, Image: {}}");
    Tap(start);
    EXPECT_TRUE(input.IsUp());
    // With true as the third argument, a release over a widget is not reported, and Sheet fills
    // the screen.
    EXPECT_FALSE(input.IsUp(0, {}, true));
}

TEST_P(Pointing, OnlyFingersPinch) {
    InputFeed::Press(start, 0);
    InputFeed::Press(start + Vec2(100, 0), 1);
    Step();
    for (const float x : {130, 150}) {
        InputFeed::Move(start + Vec2(x, 0), 1);
        Step();
    }
    // The fingers start 100 apart and end at 150, a pinch of 50 of which the last frame added 20.
    // For the mouse all of it is 0.
    const float share = GetParam() ? 1 : 0;
    EXPECT_EQ(input.GetPinchMagnitude(), 50 * share);
    EXPECT_EQ(input.GetDeltaPinchMagnitude(), 20 * share);
    EXPECT_EQ(input.GetSwipeDistanceX(1), 50 * share);
    InputFeed::CancelTouches();
    Step(2);
    EXPECT_FALSE(input.IsPinching());
    EXPECT_EQ(input.GetLastPinchMagnitude(), 50 * share);
}

using Keys = Stage;

TEST_F(Keys, AreReportedOnceAFrameOrWhileHeld) {
    auto& input = SceneObject::Create("Input").Add<GameInput>();
    for (const char key : {'2', '7'}) InputFeed::PressCharacter(key);
    InputFeed::SetKeyHeld(Key::Up, true);
    InputFeed::SetKeyHeld('h', true);
    Step();
    std::vector<int> digits;
    input.CheckNumKeyDown([&](int digit) { digits.push_back(digit); });
    // Two digits went down in the same frame and only 7 is reported.
    EXPECT_THAT(digits, ElementsAre(7));
    EXPECT_TRUE(input.GetKeyDownOncePerFrame('2'));
    // The first question uses up the key press for this frame.
    EXPECT_FALSE(input.GetKeyDownOncePerFrame('2'));

    input.SetKeyMask('h');
    Step();
    EXPECT_TRUE(input.GetKey('h'));
    std::vector<Vec2> directions;
    input.CheckViArrowKeyWithVector2([&](Vec2 direction) { directions.push_back(direction); });
    // The held h gives left and the held arrow key gives up, so letters and arrows are reported
    // side by side.
    EXPECT_THAT(directions, ElementsAre(Vec2(-1, 0), Vec2(0, 1)));
    InputFeed::SetKeyHeld('h', false);
    Step();
    EXPECT_TRUE(input.GetKeyUp('h') && !input.GetKey('h'));
}

}  // namespace

/*
 * Queues presses, moves and keys through InputFeed and reads them back through Input, one
 * BeginFrame at a time. Events queued together may be spread over several frames, so that none
 * hides another.
 */
#include <gtest/gtest.h>

#include "platform/input/InputFeed.h"

namespace {

struct Inputs : testing::Test {
    // The feed's state is shared by the whole process, so what one test left queued would reach
    // the next.
    Inputs() { InputFeed::Reset(); }

    // A letter a frame: pressed, held, released or nothing.
    static std::string PointerFrames(int count) {
        std::string frames;
        for (int i = 0; i < count; ++i) {
            Input::BeginFrame();
            // The order matters: a frame that is both pressed and held counts as 'p'.
            frames += Input::PointerPressed()    ? 'p'
                      : Input::PointerReleased() ? 'r'
                      : Input::PointerHeld()     ? 'h'
                                                 : '-';
        }
        return frames;
    }
};

TEST_F(Inputs, ClicksQuickerThanAFrameAreAllSeen) {
    for (int click = 0; click < 2; ++click) {
        InputFeed::Press({1, 1});
        InputFeed::Release({1, 1});
    }
    // Four events take four frames, and the fifth finds nothing left.
    EXPECT_EQ(PointerFrames(5), "prpr-");
}

TEST_F(Inputs, APressIsSeenWhereItHappened) {
    InputFeed::Press({1, 1});
    InputFeed::Move({50, 50});
    Input::BeginFrame();
    EXPECT_EQ(Input::PointerPosition(), Vec2(1, 1));
    // The move waits a frame. Applied at once, it would make the press appear at {50, 50}.
    Input::BeginFrame();
    EXPECT_EQ(Input::PointerPosition(), Vec2(50, 50));
    EXPECT_EQ(Input::Touches()[0].phase, Touch::Phase::Moved);
}

TEST_F(Inputs, ASecondFingerIsNotThePointer) {
    InputFeed::Press({1, 1});
    Input::BeginFrame();
    InputFeed::Press({9, 9}, 1);
    InputFeed::Release({9, 9}, 1);
    // The second finger's press and release show up as neither 'p' nor 'r', because the first
    // finger stays the pointer.
    EXPECT_EQ(PointerFrames(3), "hhh");
    EXPECT_EQ(Input::PointerPosition(), Vec2(1, 1));

    InputFeed::CancelTouches();
    Input::BeginFrame();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].phase, Touch::Phase::Cancelled);
    EXPECT_FALSE(Input::PointerHeld());
}

TEST_F(Inputs, EachPressOfAKeyCountsOnceAndRepeatsOnlyType) {
    InputFeed::PressKey(Key::Back);
    InputFeed::PressKey(Key::Back);
    // Both presses were queued before the first frame, yet each gets its own.
    for (const bool pressed : {true, true, false}) {
        Input::BeginFrame();
        EXPECT_EQ(Input::KeyPressed(Key::Back), pressed);
    }
    InputFeed::PressKey(Key::Back, false, InputFeed::Stroke::Repeat);
    Input::BeginFrame();
    EXPECT_FALSE(Input::KeyPressed(Key::Back));
    EXPECT_EQ(Input::Keystrokes().size(), 1u);
}

}  // namespace

/*
 * Feeds simulated fingers to the input behaviours and compares what their events report. Stage
 * supplies the gestures and the frames; a behaviour that must be asked for its state is polled by
 * a job on each frame. Callbacks append to a string, which is emptied between cases so that a case
 * sees just its own events. The last tests read the result from the screen instead: the visible
 * texts of a drop-down and the digit pictures of a number.
 */
#include "foundation/Stage.h"
#include "foundation/behaviours/BtnHoldChecker.h"
#include "foundation/behaviours/ClickHandler.h"
#include "foundation/behaviours/DropDownList.h"
#include "foundation/behaviours/FlickCheaker.h"
#include "foundation/behaviours/NumObjCreater.h"
#include "foundation/behaviours/TouchListener.h"
#include "platform/motion/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace {

struct Behaviours : Stage {
    Behaviours() : Stage({.overlays = {"fixtures/drop-down"}}) {}

    void PollEveryFrame(Action poll) {
        // The comma expression runs poll and then returns true whatever poll did, so the job
        // carries on. Whatever poll refers to must therefore live as long as frames are run.
        Job::EveryFrame(nullptr, Job::Phase::Update, [poll] { return poll(), true; });
    }

    // The digits in sight, from left to right.
    static std::string Digits(const NumObjCreater& number) {
        // The slots are stored from the last digit to the first, so each goes in at the front: 120
        // is found as 0, 2, 1 and grows as "0", "20", "120". The digit is the last character of
        // the sprite's name.
        std::string digits;
        for (const Image* slot : number.Object().FindAllInChildren<Image>())
            digits.insert(0, 1, slot->sprite.name.back());
        return digits;
    }
};

TEST_F(Behaviours, AFlickFiresOneDirectionUnlessItIsShortLockedOrCancelled) {
    auto& flick = SceneObject::Create("Flick").Add<FlickCheaker>();
    std::string fired;
    flick.LeftFlick.Add([&] { fired += 'L'; });
    flick.RightFlick.Add([&] { fired += 'R'; });
    flick.UpFlick.Add([&] { fired += 'U'; });
    flick.DownFlick.Add([&] { fired += 'D'; });
    PollEveryFrame([&] { flick.FlickUpdate(); });

    // A flick needs 384 along an axis; 383 is too short. The longer axis decides, and a tie such
    // as (400, 400) goes to the horizontal one. With the left locked, (-500, 100) fires nothing
    // since 100 is too short upwards, but (-500, 450) fires up although the sideways part is
    // longer.
    struct Case {
        Vec2 move;
        bool fixLeft;
        std::string expected;
    };
    for (const auto& [move, fixLeft, expected] : {Case{{-383, 0}, false, ""},
                                                  {{-384, 0}, false, "L"},
                                                  {{400, 400}, false, "R"},
                                                  {{100, -500}, false, "D"},
                                                  {{-500, 100}, true, ""},
                                                  {{-500, 450}, true, "U"}}) {
        flick.fixLeft = fixLeft;
        Drag({500, 500}, Vec2(500) + move, 2);
        EXPECT_EQ(std::exchange(fired, ""), expected) << move.x << ", " << move.y;
    }

    InputFeed::Press({0, 0});
    InputFeed::Move({500, 0});
    Step(2);
    // Moved 500 to the right, this release would fire. Cancelling stops the event but leaves the
    // vector readable.
    flick.CancelFlick();
    EXPECT_EQ(flick.nowFlickVector(), Vec2(500, 0));
    InputFeed::Release({500, 0});
    Step();
    EXPECT_EQ(fired, "");
}

TEST_F(Behaviours, TheTouchTableFollowsEachFinger) {
    auto& touches = SceneObject::Create("Touches").Add<TouchListener>();
    touches.Init();
    PollEveryFrame([&] { touches.Proc(); });
    InputFeed::Press({0, 0}, 1);
    InputFeed::Press({100, 0}, 6);
    Step();
    // Results are table indexes, not finger numbers: finger 6 sits at index 4, the last one, as
    // index 5 yields no data below.
    EXPECT_THAT(touches.TouchBegin_IdxList(), ElementsAre(1, 4));
    // (50, 0) is 50 away from both fingers; the tie goes to the later index.
    EXPECT_EQ(touches.Search_TouchId_forScrPos({50, 0}), 4);

    InputFeed::Release({130, 40}, 6);
    Step();
    EXPECT_EQ(touches.Touch_Idx(), -1);
    // The vector runs from press to release: (130, 40) - (100, 0) = (30, 40).
    EXPECT_EQ(touches.Get_TouchData(touches.TouchEnded_Idx())->resVec, Vec2(30, 40));
    // The released finger ended exactly here, yet the search answers with finger 1, which is still
    // down.
    EXPECT_EQ(touches.Search_TouchId_forScrPos({130, 40}), 1);
    EXPECT_FALSE(touches.Get_TouchData(5));
}

TEST_F(Behaviours, AHoldRepeatsAndItsReleaseIsNoClick) {
    // Runs the same holds with and without a ClickHandler on the object; the outcome must not
    // differ.
    for (const std::string more : {"", ", ClickHandler: {}"}) {
        SceneObject& object = BuildWidget(
            "{name: Plus, Image: {}, Button: {}, BtnHoldChecker: {isLoop: true, isLoop_BtnDisable: true}" +
            more + "}");
        auto& checker = object.Get<BtnHoldChecker>();
        std::string heard;
        checker.HoldEvent.Add([&] { heard += "hold "; });
        object.Get<Button>().onClick.Add([&] { heard += "click "; });
        Step();

        Hold(CentreOf(object), 96);
        EXPECT_EQ(std::exchange(heard, ""), "hold hold hold ") << more;
        Hold(CentreOf(object), 54);
        EXPECT_EQ(std::exchange(heard, ""), "click ");
        // With both flags off, even a hold of 150 fires once and its release counts as a click
        // again.
        checker.isLoop = checker.isLoop_BtnDisable = false;
        Hold(CentreOf(object), 150);
        EXPECT_EQ(heard, "hold click ");
        object.Destroy();
    }
}

TEST_F(Behaviours, AClickHandlerPassesOnItsObject) {
    SceneObject& object = BuildWidget("{name: Card, Image: {}, ClickHandler: {}}");
    SceneObject* clicked = nullptr;
    object.Get<ClickHandler>().AddClickHandler([&](SceneObject& which) { clicked = &which; });
    Tap(CentreOf(object));
    EXPECT_EQ(clicked, &object);
}

TEST_F(Behaviours, ADropDownShowsTheChosenOption) {
    SceneObject& object = BuildWidget(R"(
        name: Month
        Label: {text: none, takesTaps: true}
        Button: {onClick: DropDownList.PushDropDown}
        DropDownList: {cText: ., btnPref: Option, scrollView: Open, contents: Open}
        children: [{name: Open, active: false, rect: {at: [0, -200]}, VerticalLayout: {}}])");
    auto& list = object.Get<DropDownList>();
    // With no values set yet there is nothing to choose, so the label keeps its text.
    list.ResetValue("too early");
    EXPECT_EQ(list.GetText(), "none");
    list.SetValList({"May", "June"});
    list.ResetValue("");

    Tap(CentreOf(list));
    // The first May is the list's own label; the other two texts are the options that the tap
    // created.
    EXPECT_THAT(Interface::VisibleTexts(), ElementsAre("May", "May", "June"));
    Tap(CentreOf(list.scrollView->Child(1)));
    EXPECT_EQ(list.scrollView->ChildCount(), 0);
    // The first tap opens the list and the second closes it, leaving just the label with the
    // chosen June.
    Tap(CentreOf(list));
    Tap(CentreOf(list));
    EXPECT_THAT(Interface::VisibleTexts(), ElementsAre("June"));
}

TEST_F(Behaviours, NumbersAreClampedAndHopOnlyFromTheSecondCall) {
    auto& number = BuildWidget("{template: common/Number}").Get<NumObjCreater>();
    // The order matters: 120 is the first call on this number and must not hop, while the later
    // two must. Five digits cap the value at 99999, and a negative one shows as 0.
    for (const auto& [value, shown] : {std::pair{120, "120"}, {123456, "99999"}, {-5, "0"}}) {
        number.createNumObj(value, false, NumObjCreater::AniMode::FirstCancel);
        EXPECT_EQ(Digits(number), shown);
        EXPECT_EQ(number.Object().Child(0).Get<Animator>().Enabled(), value != 120);
    }

    auto& price = BuildWidget("{template: common/Number}").Get<NumObjCreater>();
    price.createNumObj(42, true);
    // After the call with true, this one changes nothing: 42 and its two digits stay.
    price.createNumObj(100);
    EXPECT_EQ(Digits(price), "42");
    EXPECT_EQ(price.Object().ChildCount(), 2);
}

}  // namespace

/*
 * Feeds presses, drags and touches to the screen and checks who receives them: buttons, sliders,
 * raw pointer handlers, colliders in the world and the developer overlay. Most button tests share
 * ShowButton, whose handler counts into clicks, and Clicks, which taps a point and reports whether
 * that count rose. Widgets are asked before colliders, and the overlay takes its input before
 * either.
 */
#include "UiTest.h"
#include "platform/ui/Button.h"
#include "platform/ui/Overlay.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Slider.h"

namespace {

using testing::ElementsAre;

class Taps : public UiTest {
protected:
    // B is 300 wide inside a clipping group of 200, so only 220 to 420 of its 170 to 470 can be
    // seen or tapped.
    void ShowButton() {
        Show(R"(
- name: Group
  rect: {size: [200, 200]}
  CanvasGroup: {}
  Clip: {}
  children:
  - name: B
    rect: {size: [300, 100]}
    Button: {}
    children: [{name: Face, rect: fill, Image: {}}])");
        The<Button>("B").onClick.Add([this] { ++clicks; });
    }

    bool Clicks(Vec2 at) {
        const int before = clicks;
        // Asked before the tap, since a click may change what stands there; the forecast and the
        // real outcome must agree each time.
        const bool foreseen = Pointer::ClickTargetAt(at) != nullptr;
        Tap(at);
        EXPECT_EQ(foreseen, clicks > before);
        return clicks > before;
    }

    int clicks = 0;
};

TEST_F(Taps, ReachAButtonOnlyWhereAndWhileItTakesThem) {
    ShowButton();
    EXPECT_TRUE(Clicks(Middle));
    EXPECT_FALSE(Clicks(Middle + Vec2(120, 0))) << "clipped";

    auto& group = The<CanvasGroup>("Group");
    // Any one of the three flags is enough to stop the click, and then no point of B can be
    // reached either. Each is restored, so the next is tested alone.
    for (bool* allowed : {&The<Button>("B").interactable, &group.interactable, &group.takesTaps}) {
        *allowed = false;
        EXPECT_FALSE(Clicks(Middle));
        EXPECT_FALSE(Pointer::Reach(Named("B")));
        *allowed = true;
    }
    The<Button>("B").SetEnabled(false);
    EXPECT_FALSE(Clicks(Middle));
    The<Button>("B").SetEnabled(true);

    Show("- {name: Words, Label: {text: Hello}}");
    // A label lying over the button lets the tap through, whereas an image on a higher canvas
    // blocks it even with an alpha of 0.
    EXPECT_TRUE(Clicks(Middle));
    world.Build(R"(
- {Canvas: {sortingOrder: 1}, children: [{Image: {color: "#00000000"}}]}
- {Canvas: {sortingOrder: -1}, children: [{rect: fill, Image: {}}]})");
    EXPECT_FALSE(Clicks(Middle)) << "under a clear image";
    // The middle is covered now, so Reach has to find another point of B that is still free.
    EXPECT_TRUE(Clicks(Pointer::Reach(Named("B")).value()));
}

TEST_F(Taps, AreNoClickWhenTheyEndElsewhereOrAreCancelledOrComeFromASecondFinger) {
    ShowButton();
    Drag(Middle, Middle + Vec2(0, 200));
    Drag(Middle + Vec2(0, 200), Middle);
    InputFeed::Press(Middle);
    Step();
    // The second finger goes down and up on the button while the first still holds it, and the
    // cancel then drops the first press.
    InputFeed::Press(Middle, 1);
    InputFeed::Release(Middle, 1);
    Step(2);
    InputFeed::CancelTouches();
    Step(2);
    EXPECT_EQ(clicks, 0);
    // Moving 40 while held still ends on the button, so it counts as a click.
    Drag(Middle, Middle + Vec2(40, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Taps, DarkenAndDipAButtonsChildrenUntilTheyEnd) {
    ShowButton();
    // A copy, since the frame is replaced at each step. After the release the drawing has to
    // return to exactly this.
    const DrawCommand resting = host.screen.frame.commands.at(0);
    InputFeed::Press(Middle);
    Step();
    EXPECT_LT(host.screen.frame.commands.at(0).color.g, resting.color.g);
    EXPECT_LT(host.screen.frame.commands.at(0).corners[0].y, resting.corners[0].y);
    InputFeed::Release(Middle);
    RunSeconds(0.3);
    EXPECT_TRUE(host.screen.frame.commands.at(0) == resting);
}

TEST_F(Taps, ArriveInOrderAndSurviveHandlersThatTakeTheObjectAway) {
    std::vector<std::string> heard;
    const auto showPad = [&]() -> PointerEvents& {
        heard.clear();
        Show("- {name: Pad, Image: {}, PointerEvents: {}}");
        auto& pad = The<PointerEvents>("Pad");
        for (const EnumMember& kind : EnumMembers<PointerKind>())
            pad.On(PointerKind{kind.value}).Add([&](const PointerEvent& e) {
                heard.push_back(EnumName(e.kind));
            });
        return pad;
    };
    showPad();
    Tap(Middle);
    Drag(Middle, Middle + Vec2(80, 0), 2);
    // The pointer already rests on the pad, so the second press brings no new Enter. Of the two
    // drag steps the first, 40 along, is still on the pad and the second, at 80, is off it: Exit
    // comes between the two Drags, and Up brings no Click.
    EXPECT_THAT(heard, ElementsAre("Enter", "Down", "Up", "Click", "Down", "BeginDrag", "Drag", "Exit",
                                   "Drag", "Up", "EndDrag"));
    Named("Pad").SetActive(false);

    const std::function<void(PointerEvents&)> removals[] = {[](auto& pad) { pad.Object().Destroy(); },
                                                            [](auto& pad) { pad.SetActive(false); },
                                                            [](auto& pad) { pad.RemoveNow(); }};
    for (const auto& remove : removals) {
        PointerEvents& pad = showPad();
        // Added after the recording handlers, so Down is heard before the pad goes. The rest of
        // the gesture must then reach nobody, though the pointer is still down.
        pad.onDown.Add([&](const PointerEvent&) { remove(pad); });
        Drag(Middle, Middle + Vec2(80, 0));
        EXPECT_THAT(heard, ElementsAre("Enter", "Down"));
    }
}

TEST_F(Taps, GoToWidgetsBeforeTheFrontmostCollider) {
    world.Build(R"(
- {name: Near, at: [0, 0, -1], BoxCollider: {size: [2, 2]}, Button: {}}
- {name: Far, at: [0, 0, 1], BoxCollider: {size: [4, 4]}, PointerEvents: {}})");
    Show("- {name: Cover, rect: {size: 40}, Image: {}}");
    EXPECT_EQ(Pointer::ObjectAt(Middle), &Named("Cover"));
    // 150 pixels to the side is past Near's box but still within the larger Far.
    EXPECT_EQ(Pointer::ObjectAt(Middle + Vec2(150, 0)), &Named("Far"));
    The<Button>("Near").onClick.Add([this] { ++clicks; });
    EXPECT_TRUE(Clicks(Pointer::Reach(Named("Near")).value()));
}

TEST_F(Taps, MoveASliderWithinItsRange) {
    Show(R"(
- name: S
  rect: {size: [200, 40]}
  Slider: {max: 10, wholeNumbers: true, fill: Fill, handle: Knob}
  children: [{name: Fill, rect: fill}, {name: Knob, rect: {size: 40}}])");
    std::vector<float> values;
    The<Slider>("S").onChanged.Add([&](float value) { values.push_back(value); });
    Drag(Middle + Vec2(-38, 0), Middle + Vec2(300, 90), 1);
    Tap(Middle);
    // The one-step drag reports its rounded start and then the maximum, although it ends far
    // beyond the track and above it; the tap in the middle gives 5, half of 10, and fills 100 of
    // the 200.
    EXPECT_THAT(values, ElementsAre(3, 10, 5));
    EXPECT_EQ(RectOf("Fill"), (Rect{{220, 460}, {100, 40}}));
    EXPECT_EQ(RectOf("Knob").Centre(), Middle);
}

struct DeveloperPanel : Component {
    void OnOverlay() override {
        // The panel keeps the scroll position itself: it hands in the last one and stores what
        // comes back. Content of 400 in a view of 200 can scroll by 200 at most.
        position = Overlay::BeginScroll({{220, 380}, {200, 200}}, position, {{0, 0}, {200, 400}});
        clicks += Overlay::Button({{0, 250}, {100, 100}}, "Go");
        Overlay::EndScroll();
    }

    Vec2 position{};
    int clicks = 0;
};

TEST_F(Taps, OnTheOverlayScrollItPressItsButtonsAndGoNoFurther) {
    ShowButton();
    const auto& panel = SceneObject::Create("Panel").Add<DeveloperPanel>();
    Step(2);
    Drag({260, 400}, {260, 700});
    // The drag of 300 stops at the limit of 200. That brings the button from 250 to 50 below the
    // top of the view, under the next tap, which also lies over B and must not reach it.
    EXPECT_EQ(panel.position, Vec2(0, 200));
    Tap({260, 480});
    EXPECT_EQ(panel.clicks, 1);
    EXPECT_EQ(clicks, 0);
}

}  // namespace

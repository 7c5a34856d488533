/*
 * Scrolls a list by finger, wheel, bar and code, and checks its offset, its bar and whether the
 * rows' buttons are clicked. The constructor builds the list and steps once, so that the rows have
 * their full height of 1000 and the offset can run from 0 to 600.
 */
#include "platform/ui/ScrollView.h"

#include "UiTest.h"
#include "platform/ui/Button.h"

namespace {

// Ten rows of 100 in a view of 400.
class Scrolling : public UiTest {
protected:
    Scrolling() {
        Show(R"(
- name: List
  rect: {size: [300, 400]}
  ScrollView: {verticalBar: Bar}
  children:
  - name: Rows
    rect: {anchor: fill-top, pivot: top}
    VerticalLayout: {stretch: true}
    SizeFitter: {height: Preferred}
  - name: Bar
    rect: {anchor: fill-right, pivot: right, size: 20}
    ScrollBar: {}
    children: [{name: Thumb, rect: fill, Image: {}}])");
        for (int row = 0; row < 10; ++row)
            world.Build("- {Image: {}, Button: {}}", &Named("Rows")).Get<Button>().onClick.Add([this] {
                ++clicks;
            });
        Step();
    }

    ScrollView& List() const { return The<ScrollView>("List"); }
    // 0 at the top of the list, growing as the content moves up.
    float Scrolled() const { return Named("Rows").Ui().anchoredPosition.y; }

    int clicks = 0;
};

TEST_F(Scrolling, ADragFromAButtonScrollsInsteadOfClickingAndCoastsToAnExactRest) {
    Drag(Middle, Middle + Vec2(0, 100));
    EXPECT_EQ(clicks, 0);
    RunSeconds(3);
    EXPECT_GT(Scrolled(), 200);
    const DrawList rest = host.screen.frame;
    // From here on any scroll event fails the test, so the drag of 4 below must also be too short
    // to scroll and still count as a click.
    List().onScrolled.Add([](Vec2) { ADD_FAILURE() << "still moving"; });
    Step(5);
    EXPECT_TRUE(host.screen.frame == rest);
    Drag(Middle, Middle + Vec2(0, 4));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Scrolling, ATapOnlyStopsACoastingList) {
    Drag(Middle, Middle + Vec2(0, 100));
    Tap(Middle);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(List().velocity, Vec2(0));
}

TEST_F(Scrolling, EdgesGiveAndSpringBackUnlessClamped) {
    Drag(Middle, Middle - Vec2(0, 200));
    // Pulled 200 past the top, the content follows only part of the way.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
    RunSeconds(1);
    EXPECT_EQ(Scrolled(), 0);
    Drag(Middle, Middle + Vec2(0, 400), 4);
    RunSeconds(1.5);
    EXPECT_EQ(Scrolled(), 600);

    List().movement = ScrollView::Movement::Clamped;
    Drag(Middle, Middle + Vec2(0, 200));
    EXPECT_EQ(Scrolled(), 600);
}

TEST_F(Scrolling, TheWheelTheBarAndCodeMoveContentAndBarTogether) {
    // The wheel goes to what is under the pointer, so the pointer is moved there first.
    InputFeed::Move(Middle);
    InputFeed::Scroll({0, -3});
    Step();
    EXPECT_EQ(Scrolled(), 240);
    // The bar is 400 long and shows 400 of 1000, so the thumb is 160; an offset of 240 puts it 240
    // * 0.4 = 96 below the top at 680.
    EXPECT_NEAR(RectOf("Thumb").size.y, 160, 0.01);
    EXPECT_NEAR(RectOf("Thumb").Max().y, 680 - 96, 0.01);

    Drag(RectOf("Thumb").Centre(), RectOf("Thumb").Centre() - Vec2(0, 24));
    // 24 along the bar is 24 / 0.4 = 60 of content, added to 240.
    EXPECT_NEAR(Scrolled(), 300, 0.01);
    List().ScrollToTop();
    Step();
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(Scrolling, AListThatBecomesShortJumpsToTheTopAndHidesItsBar) {
    List().SetNormalizedPosition({0, 0});
    // Two rows of 100 remain in a view of 400, so there is nothing left to scroll. Inactive
    // children keep their index.
    for (int row = 2; row < 10; ++row) Named("Rows").Child(row).SetActive(false);
    Step();
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_TRUE(Interface::VisibleRect(Named("Thumb")).Empty());
}

}  // namespace

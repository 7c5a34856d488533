/*
 * Checks where widgets land on the screen and what is drawn there, from canvas scaling and layouts
 * to partly filled and sliced images. A test builds its widgets with Show, which also steps the
 * world once, then compares RectOf or the recorded frame with exact numbers. Positions are pixels
 * with y growing upwards, so on the fixture's 640 x 960 screen a centred 400 x 200 widget has its
 * lower left at 120, 380.
 */
#include "UiTest.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace {

using Arranging = UiTest;

TEST_F(Arranging, ACanvasShowsTheReferenceSizeAndFollowsTheCameraWithoutAChangeOnScreen) {
    SceneObject& camera = world.Build("- {Camera: {halfHeight: 7}}");
    Show("- {name: Corner, rect: {anchor: upper-right, at: [-50, -50]}, Image: {}, Label: {text: Hi}}");
    // The smaller of the two ratios to 640 x 960 sets the scale, so the whole reference area stays
    // in view: 1280 / 640 = 2 is below 2276 / 960 = 2.37 and gives 640 x 1138 units, while 768 x
    // 960 keeps a scale of 1.
    for (const auto& [screen, units] :
         {std::pair{Size(1280, 2276), Vec2(640, 1138)}, {{768, 960}, {768, 960}}}) {
        host.screen.size = screen;
        Step(2);
        EXPECT_EQ(canvas.Ui().Extent(), units);
    }

    const DrawList before = host.screen.frame;
    camera.SetPosition({3.337f, -1.21f, 0});
    Step();
    EXPECT_TRUE(host.screen.frame == before);
    // The canvas moves through the world with the camera, so the position is projected anew: 50 in
    // from the upper right of 768 x 960 is 718, 910.
    const Vec2 pixel = Camera::WorldToScreen()(Named("Corner").Position());
    EXPECT_NEAR(pixel.x, 718, 0.01);
    EXPECT_NEAR(pixel.y, 910, 0.01);
}

TEST_F(Arranging, ADialogGrowsAndShrinksWithItsTextAtOnce) {
    Show(R"(
- name: Dialog
  rect: {size: 400}
  Image: {sprite: ui/panel}
  VerticalLayout: {padding: 30, spacing: 20, stretch: true, fitChildren: true}
  SizeFitter: {height: Preferred}
  children:
  - {name: Words, Label: {size: 20}}
  - {name: Hidden, active: false, rect: {size: 500}}
  - {name: Close, rect: {size: 50}, LayoutElement: {ignore: true}}
  - {name: Buttons, rect: {size: 80}})");
    for (const auto& [characters, lines] : {std::pair{40, 3}, {17, 1}}) {
        The<Label>("Words").text.clear();
        for (int i = 0; i < characters; ++i) The<Label>("Words").text += "あ";
        Interface::ArrangeNow(Named("Dialog"));
        // Padding of 30 twice, one gap of 20 and the 80 of Buttons make 160. The 340 left between
        // the paddings holds 17 characters of size 20, so 40 need three lines; Hidden and Close
        // add neither height nor a gap.
        EXPECT_NEAR(RectOf("Dialog").size.y, 160 + 26 * lines, 1);
        EXPECT_EQ(RectOf("Buttons"), (Rect{RectOf("Dialog").min + 30.f, {340, 80}}));
    }
}

TEST_F(Arranging, RowsShareSpareRoomAndGridsWrap) {
    Show(R"(
- name: Row
  rect: {size: [400, 200]}
  HorizontalLayout: {spacing: 10, alignment: bottom}
  children:
  - {rect: {size: 80}}
  - {name: One, rect: {size: 50}, LayoutElement: {flexible: 1}}
  - {name: Two, rect: {size: 50}, LayoutElement: {flexible: 2}}
- name: Grid
  rect: {size: 340, pivot: top}
  GridLayout: {spacing: 10}
  SizeFitter: {height: Preferred}
  children: [{rect: fill}, {rect: fill}, {rect: fill}, {name: Fourth, rect: {size: 1}}])");
    // 400 less 80 and two gaps of 10 leaves 300, shared 1:2 whatever the children's own width of
    // 50, so Two starts at 120 + 80 + 10 + 100 + 10. A row of 250 leaves 150, of which One gets
    // 50.
    EXPECT_EQ(RectOf("Two"), (Rect{{320, 380}, {200, 50}}));
    Named("Row").Ui().sizeDelta.x = 250;
    Step();
    EXPECT_EQ(RectOf("One").size.x, 50);
    // Three cells of 100 and two gaps fit into 340, a fourth does not: two rows and a gap make
    // 210.
    EXPECT_EQ(RectOf("Grid").size.y, 210);
    EXPECT_EQ(RectOf("Fourth"), (Rect{{160, 270}, {100, 100}}));
}

TEST_F(Arranging, AFilledImageCoversTheRightQuarters) {
    const struct {
        const char* fields;
        // Upper left, upper right, lower left, lower right; probed a little off the diagonals.
        const char* covered;
    } cases[] = {
        {"fill: Horizontal, fillOrigin: right, fillAmount: 0.5", ".#.#"},
        {"fill: Vertical, fillAmount: 0.5", "..##"},
        {"fill: Radial360, fillOrigin: top, fillAmount: 0.75", ".###"},
        {"fill: Radial360, fillOrigin: top, fillAmount: 0.25, clockwise: false", "#..."},
        {"fill: Radial180, fillOrigin: bottom, fillAmount: 0.5", "#.#."},
        {"fill: Radial90, fillOrigin: lower-left, fillAmount: 0.5", "###."},
        {"fill: Radial90, fillAmount: 0", "...."},
    };
    for (const auto& c : cases) {
        canvas.DestroyChildren();
        Step();
        Show("- {Image: {" + std::string(c.fields) + "}}");
        const Bitmap screen = Screenshot();
        std::string covered;
        // The probes lie 30 above and 20 below the centre but 25 to either side, so none sits on
        // the diagonal edge of a half-filled Radial90.
        for (const int y : {510, 460})
            for (const int x : {295, 345}) covered += screen.At(x, y).r > 128 ? '#' : '.';
        EXPECT_EQ(covered, c.covered) << c.fields;
    }
}

TEST_F(Arranging, ASlicedImageKeepsItsCornersAndRepeatsStitchedEdges) {
    Show("- {name: Frame, rect: {size: [100, 10]}, Image: {}}");
    // The reference is to the image's own sprite, so later changes to border and tile show at the
    // next step.
    Sprite& sprite = The<Image>("Frame").sprite = Sprite::Of(Bitmap({40, 10}, Bitmap::Format::Rgb));
    sprite.border = {.left = 10, .right = 10};
    const auto widths = [this] {
        Step();
        std::vector<float> all;
        for (const auto& quad : host.screen.frame.commands)
            all.push_back(quad.corners[1].x - quad.corners[0].x);
        return all;
    };
    EXPECT_THAT(widths(), testing::ElementsAre(10, 80, 10));
    sprite.tile = true;
    // The middle of the bitmap is 40 - 10 - 10 = 20 wide, so the 80 between the borders takes four
    // copies.
    EXPECT_THAT(widths(), testing::ElementsAre(10, 20, 20, 20, 20, 10));
    Named("Frame").Ui().sizeDelta.x = 10;
    // Borders of 10 and 10 do not fit into 10, so each shrinks to 5 and no middle is drawn.
    EXPECT_THAT(widths(), testing::ElementsAre(5, 5));
}

}  // namespace

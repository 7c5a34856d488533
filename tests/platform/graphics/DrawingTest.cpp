/*
 * Draws small pictures through camera, sprite renderer and rasteriser, then compares single pixels
 * or counts them. Tests change the scene directly, and the next frame shows the change.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/graphics/Camera.h"
#include "platform/graphics/Rasteriser.h"
#include "platform/graphics/SpriteRenderer.h"
#include "support/TestWorld.h"

namespace {

constexpr Pixel Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, Black{0, 0, 0, 255};

// One unit of a picture is one pixel of this screen.
struct Drawing : testing::Test, TestWorld {
    // The view is 0.4 units high on 40 pixels, so a 10-pixel picture spans 0.1 units.
    Drawing() : TestWorld({.host = {.screenSize = {40, 40}}}) { camera.halfHeight = 0.2f; }

    static SpriteRenderer& Show(Bitmap picture, int order = 0, float z = 0) {
        SceneObject& object = SceneObject::Create("Picture");
        object.SetPosition({0, 0, z});
        auto& renderer = object.Add<SpriteRenderer>();
        renderer.sprite = Sprite::Of(std::move(picture));
        renderer.order = order;
        return renderer;
    }

    static Bitmap Square(Pixel fill) { return Bitmap({10, 10}, Bitmap::Format::Rgba, fill); }

    // Runs a frame first, so the screenshot includes whatever the test has just changed.
    Pixel At(int x, int y) {
        Step();
        return Screenshot().At(x, y);
    }

    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
};

TEST_F(Drawing, OrderComesBeforeDepth) {
    // Red lies deepest, at z 5, and still wins by its order. Green and Blue share order 0, so the
    // smaller z decides.
    auto& top = Show(Square(Red), 1, 5);
    auto& near = Show(Square(Green), 0, -1);
    Show(Square(Blue), 0, 1);
    EXPECT_EQ(At(20, 20), Red);
    top.SetEnabled(false);
    EXPECT_EQ(At(20, 20), Green);
    near.SetActive(false);
    EXPECT_EQ(At(20, 20), Blue);
}

TEST_F(Drawing, FollowsPivotFlipAndCamera) {
    Bitmap marked = Square(Blue);
    marked.At(9, 0) = Red;
    auto& renderer = Show(marked);
    // The lower left corner now sits at the screen's centre, so the picture covers 20 to 29 both
    // ways.
    renderer.sprite.pivot = {0, 0};
    EXPECT_EQ(At(29, 20), Red);
    EXPECT_EQ(At(30, 20), Black);
    renderer.flipX = true;
    // The flip turns about the pivot: column 9 moves from 29 to 10.
    EXPECT_EQ(At(10, 20), Red);
    camera.Object().SetPosition({-0.05f, 0.1f, 0});
    // The camera went 5 pixels left and 10 up, so the picture shifts 5 right and 10 down.
    EXPECT_EQ(At(15, 10), Red);
}

TEST_F(Drawing, ATranslucentQuadCoversEachPixelOnceAndKeepsToItsClip) {
    DrawList list;
    list.Add({}, {}, {{0, 0}, {40, 40}}, {}, Color::White().WithAlpha(0.5f), Rect{{5, 5}, {20, 20}});
    const Bitmap picture = Rasterise(list, {40, 40});
    // Half white over black is 128. A pixel covered twice would come out near 191 and drop out of
    // the count.
    EXPECT_EQ(std::ranges::count(picture.Pixels(), Pixel{128, 128, 128, 255}), 20 * 20);
    EXPECT_EQ(std::ranges::count(picture.Pixels(), Black), 40 * 40 - 20 * 20);
}

TEST_F(Drawing, AnEnlargedEdgeHasNoDarkFringe) {
    constexpr Pixel White{255, 255, 255, 255};
    camera.background = Color::White();
    // The clear pixels around the dot are black underneath. Blending their colour in regardless of
    // alpha would leave grey on the white background.
    Bitmap dot = Square({});
    dot.At(5, 5) = White;
    Show(dot).Object().localScale = {3.3f, 3.3f, 1};
    Step();
    const Bitmap picture = Screenshot();
    EXPECT_EQ(std::ranges::count(picture.Pixels(), White), 40 * 40);
}

}  // namespace

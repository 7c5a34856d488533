/*
 * Plays the photo camera through simulated touches and checks what the player would notice: where
 * the frame stands, how the garden scrolls and which pixels the album keeps. The fixture opens the
 * camera in a chosen scene; each test then feeds it input, lets the game step, and reads the frame
 * or the stored picture.
 */
#include <gtest/gtest.h>

#include "pictures/album/Thumbnails.h"
#include "pictures/camera/CameraPanel.h"
#include "platform/ui/Image.h"
#include "platform/ui/Interface.h"
#include "scenes/garden/ObjectMaster_MainOut.h"
#include "support/TestGame.h"

namespace {

// The open camera of a scene.
struct Shoot : TestGame {
    explicit Shoot(const std::string& scene, Size screen = {640, 960})
        : TestGame({.host = {.screenSize = screen}}), centre(Vec2(screen) / 2.0f) {
        SkipTutorial();
        Restart();
        world.LoadScene(scene);
        RunSeconds(0.5);
        TapOn("CameraBtn");
        Step(10);
        // The frame is looked up last, once the tap has opened the camera. The pointer is good
        // only while this scene stays loaded.
        frame = &world.FindByName("MaskCube")->Ui();
    }

    void TapOn(std::string_view name) { Tap(Interface::ScreenRect(*world.FindByName(name)).Centre()); }

    // Rests long enough to be taken for a drag, and stays down.
    void Push(Vec2 from, Vec2 to) {
        InputFeed::Press(from);
        Step(5);
        InputFeed::Move(to);
        Step(5);
    }

    float GardenX() const { return world.Live<ObjectMaster_MainOut>().at(0)->CameraX(); }

    Vec2 centre;
    UiRect* frame;
};

TEST(Camera, PinchAndWheelResizeTheFrameWithinItsLimits) {
    Shoot game("MainIn");
    InputFeed::Press({100, 480}, 0);
    InputFeed::Press({400, 480}, 1);
    game.Step(2);
    // The fingers start 300 pixels apart. A spread of 350 stays within the limits, 530 stops at
    // the widest, 360, and 10 at the narrowest, 240. The height is two thirds of the width: 330
    // gives 220.
    for (const auto& [x, width] : {std::pair{450, 330}, {630, 360}, {110, 240}}) {
        InputFeed::Move({x, 480}, 1);
        game.Step();
        EXPECT_NEAR(game.frame->sizeDelta.x, width, 0.01);
        EXPECT_NEAR(game.frame->sizeDelta.y, width / 1.5, 0.01);
    }
    InputFeed::CancelTouches();
    InputFeed::Scroll({0, 1});
    game.Step(2);
    EXPECT_GT(game.frame->sizeDelta.x, 240);
}

TEST(Camera, GardenScrollsAtTheEdgeAndBesideTheFrame) {
    Shoot game("MainOut");
    const float opening = game.GardenX();
    // The finger goes 310 pixels left but the frame stops after 170, and the garden's camera moves
    // left instead.
    game.Push(game.centre, {10, 480});
    EXPECT_EQ(game.frame->anchoredPosition, Vec2(-170, 0));
    InputFeed::Release({10, 480});
    game.Step(10);
    const float pushed = game.GardenX();
    EXPECT_LT(pushed, opening);

    // This press lands beside the frame, so it drags the garden: 100 pixels to the left move the
    // camera 1 unit to the right.
    game.Push({500, 700}, {400, 700});
    EXPECT_EQ(game.frame->anchoredPosition, Vec2(-170, 0));
    EXPECT_NEAR(game.GardenX(), pushed + 1, 0.01);
}

TEST(Camera, SecondTapFetchesTheFrameUnlessItIsOnTheShutter) {
    Shoot game("MainIn");
    game.Drag({400, 750}, {200, 750});
    EXPECT_EQ(game.frame->anchoredPosition, Vec2(0, 0));
    game.Step(10);
    game.Tap({400, 700});
    EXPECT_EQ(game.frame->anchoredPosition, Vec2(0, 0));
    game.Step(2);
    // Only the second tap moves the frame, to the finger's offset from the centre: (400, 700) less
    // (320, 480) is (80, 220).
    game.Tap({400, 700});
    EXPECT_EQ(game.frame->anchoredPosition, Vec2(80, 220));
    game.Step(2);
    game.TapOn("Shutter");
    EXPECT_EQ(game.frame->anchoredPosition, Vec2(80, 220));
}

TEST(Camera, KeepsWhatIsInTheFrameOnAnyScreen) {
    constexpr Pixel Red{255, 0, 0, 255};
    for (const Size screen : {Size(640, 960), Size(1080, 2400), Size(1536, 2048)}) {
        SCOPED_TRACE(screen.y);
        Shoot game("MainIn", screen);
        game.Push(game.centre, game.centre + Vec2(120, 200));
        InputFeed::Release(game.centre + Vec2(120, 200));
        game.Step(10);
        // The subject takes exactly the frame's place and size, so both sampled corners are red
        // only if the snapshot cuts out that very area.
        SceneObject& subject = SceneObject::Create("Subject", game.world.FindByName("CameraUI"));
        subject.Ui().anchoredPosition = game.frame->anchoredPosition;
        subject.Ui().sizeDelta = game.frame->sizeDelta;
        subject.Add<Image>().color = {1, 0, 0, 1};

        game.TapOn("Shutter");
        game.Step(3);
        game.world.Live<CameraPanel>().at(0)->Result_Yes();

        const Bitmap kept = DecodeAlbumPicture(0).value();
        EXPECT_EQ(kept.Dimensions(), Size(500, 350));
        EXPECT_EQ(kept.At(18, 25), Red);
        EXPECT_EQ(kept.At(481, 331), Red);
        EXPECT_NE(kept.At(5, 5), Red);
    }
}

TEST(Camera, TheHudStaysInSightButNotInTheSnapshot) {
    Shoot game("MainIn");
    SceneObject& hud = *game.world.FindByName("UIMaster")->FindChild("Hud");
    SceneObject& patch = SceneObject::Create("Patch", &hud);
    // The patch covers the whole frame, so a snapshot that took in the HUD would be red in the
    // middle.
    patch.Ui().sizeDelta = game.frame->sizeDelta;
    patch.Add<Image>().color = {1, 0, 0, 1};
    EXPECT_TRUE(hud.Active());

    game.TapOn("Shutter");
    EXPECT_FALSE(hud.Active());
    game.Step(3);
    EXPECT_TRUE(hud.Active());
    game.world.Live<CameraPanel>().at(0)->Result_Yes();
    EXPECT_NE(DecodeAlbumPicture(0).value().At(250, 175), Pixel(255, 0, 0, 255));
}

}  // namespace

/*
 * Builds widgets through the creation helpers, without a scene file, and checks where they land,
 * how large they are and how they answer touches. Most tests create a widget, step a frame so that
 * layout and input take effect, and then read the screen of 640 x 1138 back. Parents are not
 * passed in many calls: the helpers pick the current panel, safe area or canvas, so the order of
 * creation decides the result.
 */
#include "foundation/Stage.h"
#include "foundation/graphics/TextureUtil.h"
#include "foundation/resources/TemplateId.h"
#include "foundation/ui/ButtonExtensions.h"
#include "foundation/ui/ButtonUtil.h"
#include "foundation/ui/ImageUtil.h"
#include "foundation/ui/LayoutGroupUtil.h"
#include "foundation/ui/Panel.h"
#include "foundation/ui/SafeAreaResize.h"
#include "foundation/ui/TextUtil.h"
#include "foundation/ui/UIUtil.h"

using namespace LocalApplication;

using WidgetsInCode = Stage;

TEST_F(WidgetsInCode, EveryDefaultTemplateLoads) {
    for (const std::string_view path : TemplateId::all) {
        SceneObject* made = UIUtil::Create(path);
        ASSERT_TRUE(made) << path;
        Step();
        // The frames before and after this let the template run once alive and once through its
        // removal.
        made->Destroy();
        Step();
    }
    EXPECT_FALSE(UIUtil::Create("prefabs/NoSuch"));
}

TEST_F(WidgetsInCode, TheyGoOntoTheLastPanelWhileItLasts) {
    EXPECT_FALSE(Util::GetMainCanvas(false));
    // With no canvas present, creating a text makes one. An object tagged as the safe area is then
    // preferred to the canvas, and a panel made later is preferred to both.
    EXPECT_EQ(TextUtil::Create("first").Object().Parent()->tag, "MainCanvas");
    SceneObject& area = BuildWidget("{name: Area, tag: MainSafeArea, rect: fill}");
    EXPECT_EQ(UIUtil::CreateEmpty()->Parent(), &area);

    const Panel below = Panel::Create().value(), above = Panel::Create().value();
    EXPECT_EQ(TextUtil::CreateNumber(7).Object().Parent(), above.safeArea.Get());
    above.WillDestroyOnClick();
    Step();
    // The tap closes the upper panel alone, since the lower one was not told to go on a click. New
    // widgets then fall back to the lower panel.
    Tap({20, 20});
    EXPECT_FALSE(above.root);
    EXPECT_EQ(UIUtil::CreateEmpty()->Parent(), below.safeArea.Get());

    // Destroying just the safe area takes the whole panel with it.
    below.safeArea->Destroy();
    Step();
    EXPECT_FALSE(below.root);
}

TEST_F(WidgetsInCode, TheSafeAreaIsCentredAndNoLargerThanAllowed) {
    auto& area =
        BuildWidget("{name: Area, SafeAreaResize: {resizeW: 720, resizeH: 1000}}").Get<SafeAreaResize>();
    Step();
    const Rect rect = Interface::ScreenRect(area.Object());
    // The width asked for, 720, is cut to the screen's 640. The height of 1000 fits and is
    // centred: (1138 - 1000) / 2 = 69.
    EXPECT_THAT(rect.min, IsNear({0, 69}));
    EXPECT_THAT(rect.size, IsNear({640, 1000}));
    EXPECT_EQ(Util::GetFrontSafeAreaResize(), &area.Object());
}

TEST_F(WidgetsInCode, DebugButtonsStackInTheUpperRightCorner) {
    auto& column = LayoutGroupUtil::CreateForVerticalDebugButtons();
    ButtonUtil::SetDefaultSize(100, -1);
    ButtonUtil::Create(column);
    Button& second = ButtonUtil::Create(column);
    // The default size is not tied to a widget or to this fixture, so it is put back here for
    // whatever is created next. As a height above, -1 gave the standard 80.
    ButtonUtil::SetDefaultSize(-1);
    std::string heard;
    ButtonUtil::AddButtonOnClickListener(second, [&] { heard += "old"; });
    // Setting replaces the listeners added before, so the tap is heard once, as "new".
    ButtonUtil::SetButtonOnClickListener(second, [&] { heard += "new"; });
    Step();

    EXPECT_THAT(Interface::ScreenRect(second.Object()).min, IsNear({640 - 5 - 100, 1138 - 5 - 80 - 5 - 80}));
    Tap(CentreOf(second));
    EXPECT_EQ(heard, "new");
}

TEST_F(WidgetsInCode, ABareButtonGetsOneLabelAndKeepsItsPicture) {
    auto& button = BuildWidget("{name: Bare, Image: {sprite: ui/card}, Button: {}}").Get<Button>();
    ButtonExtensions::SetText(button, "one");
    ButtonExtensions::SetText(button, "two");
    // The label's present text goes in as the first argument, so "two and 3" also proves that the
    // second SetText reused the label of the first.
    UIUtil::SetUiText("Bare", "{0} and {1}", ButtonExtensions::GetText(button)->text, 3);
    Step();
    EXPECT_THAT(Interface::VisibleTexts(), ElementsAre("two and 3"));

    Image& image = *ButtonExtensions::GetImage(button);
    EXPECT_FALSE(UiImageExtensions::SetSprite(image, "no/such"));
    EXPECT_EQ(image.sprite.name, "ui/card");
    EXPECT_TRUE(UiImageExtensions::SetSprite(image, "ui/close"));
    EXPECT_EQ(UIUtil::GetSizeDelta(image), Vec2(80, 80));
}

TEST_F(WidgetsInCode, AHeldButtonClicksAgainAtTheSamePaceOnEveryPress) {
    Button& button = ButtonUtil::Create();
    int held = 0, releasedAt = 0;
    std::vector<int> clickedAfter;
    // The count is the one last reported by the press action, so one is added for the frame under
    // way: 39 reported means a click in frame 40, and 65 means the release in 66.
    button.onClick.Add([&] { clickedAfter.push_back(held + 1); });
    ButtonExtensions::SetPressAndReleaseAction(
        button, 30, 10, [&](int frames, float) { held = frames; },
        [&](int frames, float) { releasedAt = frames; });
    Step();
    // With a delay of 30 and an interval of 10 the clicks come at 40, 50 and 60. The second press
    // must repeat this, which fails if the count of the first carries over.
    for (int press = 0; press < 2; ++press) {
        Hold(CentreOf(button), 65);
        // The last is the release's own click.
        EXPECT_THAT(std::exchange(clickedAfter, {}), ElementsAre(40, 50, 60, 66));
        EXPECT_EQ(releasedAt, 65);
    }
}

TEST_F(WidgetsInCode, AButtonThatWasHiddenWhileHeldIsNoLongerHeldWhenItReturns) {
    Button& button = ButtonUtil::Create();
    int clicks = 0;
    button.onClick.Add([&] {
        ++clicks;
        button.SetActive(false);
    });
    ButtonExtensions::SetPressAndReleaseAction(button, 0, 5);
    Step();
    Hold(CentreOf(button), 10);
    button.SetActive(true);
    // Ten frames are two intervals of 5, enough for another click if the button still believed
    // itself held.
    Step(10);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsInCode, ImagesAreSizedAndRepaintedByTheirPictures) {
    using namespace TextureUtil;
    const Pixel red{255, 0, 0, 255};
    Ref<Image> image;
    EXPECT_TRUE(ImageUtil::TryCreateImage(image, ToSprite(Create(3, 2))));
    // False because the reference already holds an image, which is left as it is.
    EXPECT_FALSE(ImageUtil::TryCreateImageFromResource(image, "ui/card"));
    // The argument's type picks the overload: a float keeps 100 * 2 / 3 = 66.67, an int rounds it
    // to 67.
    ResizeToSameRatioByMax(*image, 100.f);
    EXPECT_THAT(UIUtil::GetSizeDelta(image), IsNear({100, 66.67f}));
    ResizeToSameRatioByMax(*image, 100);
    EXPECT_EQ(UIUtil::GetSizeDelta(image), Vec2(100, 67));

    // The pixels must match the picture's 3 x 2 exactly, so five are refused.
    EXPECT_THROW(SetPixels32(*image, std::vector(5, red)), std::invalid_argument);
    SetPixels32(*image, std::vector(6, red));
    EXPECT_EQ(GetPixels32(*image), std::vector(6, red));
    Step();
    const Bitmap screen = CreateTextureFromRenderTexture(nullptr);
    // The middle of the screen, where the image lies. It reaches about 33 up from there, so 40 up
    // is outside it.
    EXPECT_EQ(screen.At(320, 569), red);
    EXPECT_NE(screen.At(320, 569 + 40), red);

    // The copy is 4 wide and, with -1, keeps its height of 2. Nothing is stretched: column 2 is
    // still red and column 3 is blank.
    const Bitmap wider = RenderTextureToTexture2d(image->sprite.texture.get(), 4, -1, Format::Rgba);
    EXPECT_THAT(Crop(wider.Pixels(), wider.Dimensions(), {2, 1}, {2, 1}), ElementsAre(red, Pixel{}));
}

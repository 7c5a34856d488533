/*
 * Checks how the screen is covered and uncovered, by Transition with its wipes, by SceneLoader, by
 * SimpleFade and by FadeController. The tests advance time themselves and read the alpha of the
 * covering image or the pixels of a screenshot. The rule behind most of them is that a scene
 * changes only while the cover is fully opaque, and that a callback comes once the cover has
 * reached its end.
 */
#include "foundation/Stage.h"
#include "foundation/behaviours/FadeController.h"
#include "foundation/behaviours/SimpleFade.h"
#include "foundation/transition/SceneLoader.h"
#include "platform/ui/Image.h"

using namespace LocalApplication;

namespace {

struct Covering : Stage {
    // The small screen fits the probe coordinates of the wipe test, with its centre at (40, 80).
    // The overlay supplies the scenes that the tests load.
    Covering() : Stage({.overlays = {"fixtures/two-scenes"}, .host = {.screenSize = {80, 160}}}) {}

    Transition& MakeTransition() {
        SceneObject& object = world.Build("{name: Cover, Transition: {transitionColor: '#ffffff'}}");
        // The cover has to survive the scene change that it hides.
        object.KeepAcrossScenes();
        return object.Get<Transition>();
    }

    float Alpha() const { return world.FindByName("Transition Image")->Get<Image>().color.a; }
};

TEST_F(Covering, EachWipeCoversItsOwnHalf) {
    // Four probes around the centre, clockwise from the one above it. Each lies off the diagonals and the
    // axes.
    constexpr std::array Probes{Size(45, 150), Size(75, 70), Size(35, 10), Size(5, 90)};
    // Indexed by the value of the transition type, so the strings must follow the order of the
    // enum. In "##.." the probes above and to the right are covered, and those below and to the
    // left are not.
    const std::vector<std::string> covered{"####", "##..", "..##", "#..#", ".##.",  // fade, straight
                                           ".##.", "##..", "..##", "#..#",          // around a corner
                                           ".##.", "#..#", "##..", "..##",          // around an edge
                                           ".##.", "#..#", "##..", "..##"};         // around the centre
    Transition& transition = MakeTransition();
    for (const EnumMember& type : EnumMembers<Transition::TransitionType>()) {
        transition.Type = Transition::TransitionType{type.value};
        transition.Set(0.5f);
        Step();
        const Bitmap screen = Screenshot();
        std::string seen;
        // The cover is white, so any red at all means covered, even at the half alpha of the fade.
        for (const Size probe : Probes) seen += screen.At(probe.x, probe.y).r > 0 ? '#' : '.';
        EXPECT_EQ(seen, covered.at(type.value)) << type.name;
        // Only the fade works through alpha. The wipes stay opaque and cover a part of the screen.
        EXPECT_EQ(Alpha(), type.name == "Fade" ? 0.5f : 1);
    }
}

TEST_F(Covering, ATransitionCallsBackOnlyWhenItTookTime) {
    Transition& transition = MakeTransition();
    int calls = 0;
    EXPECT_FALSE(transition.IsActive());
    // With a duration of 0 the cover is complete on return and the callback is not called.
    transition.Fadeout(0, [&] { ++calls; });
    EXPECT_EQ(Alpha(), 1);
    transition.Fadein([&] { ++calls; });
    // The second call replaces the first together with its callback, so only the 10 is added.
    transition.Fadein([&] { calls += 10; });
    RunSeconds(0.2);
    EXPECT_TRUE(transition.IsRunning());
    RunSeconds(0.1);
    EXPECT_EQ(calls, 10);
    EXPECT_FALSE(transition.IsActive() || transition.IsRunning());
}

TEST_F(Covering, ASceneLoadsWhileTheScreenIsCovered) {
    Transition& transition = MakeTransition();
    auto& loader = transition.Object().Add<SceneLoader>();
    loader.transition = &transition;
    std::vector<std::pair<std::string, float>> loads;
    // Records the alpha at the moment of each change, to show that the screen was covered.
    world.onSceneChanged.Add(
        [&](const auto&, const std::string& scene) { loads.emplace_back(scene, Alpha()); });

    loader.LoadScene("Pond");
    // Ignored because the load of Pond is under way.
    loader.LoadScene("Meadow");
    RunSeconds(1);
    EXPECT_FALSE(transition.IsActive());

    // A cover that was called off does not block the next load.
    loader.Reload();
    // Clearing calls off the reload before it happens, so loads gets no entry for it.
    transition.Clear();
    SceneLoader::SetNextScene("Meadow");
    EXPECT_TRUE(loader.LoadNextScene(0.1f));
    // The load just started refuses a second one.
    EXPECT_FALSE(loader.LoadNextScene(0.1f));
    RunSeconds(1);
    EXPECT_THAT(loads, ElementsAre(std::pair("Pond", 1), std::pair("Meadow", 1)));

    SceneLoader::LoadSceneAdditive("Pond");
    EXPECT_TRUE(world.FindByName("Lily") && world.FindByName("Daisy"));
}

TEST_F(Covering, ASimpleFadeGoesOutAndInAcrossASceneLoad) {
    bool back = false;
    SimpleFade::Blackoutin(
        1, [&] { world.LoadScene("Pond"); }, [&] { back = true; });
    std::vector<float> alphas;
    // The loop ends on the frame that calls back, so that frame's alpha is not recorded.
    for (world.RunFrame(0.5f); !back; world.RunFrame(0.5f)) alphas.push_back(Alpha());
    // Half a second of a fade that takes 1 is a step of 0.5. The 1 appears twice because the scene
    // loads between the two halves.
    EXPECT_THAT(alphas, ElementsAre(0, 0.5f, 1, 1, 0.5f, 0));
    EXPECT_EQ(world.SceneName(), "Pond");
    EXPECT_FALSE(world.FindByName("SimpleFadeoutin"));

    SimpleFade::Whiteout(0, [&] { back = false; });
    // Unlike Transition, a SimpleFade of 0 seconds does call back, and before it returns.
    EXPECT_FALSE(back);
}

TEST_F(Covering, AFadeControllerEndsExactlyOnItsBounds) {
    SceneObject& object = BuildWidget("{name: Fade, Image: {}, FadeController: {}}");
    auto& fade = object.Get<FadeController>();
    // A reference, so each check below sees the current alpha without fetching the image again.
    const float& alpha = object.Get<Image>().color.a;
    fade.setFadeColor(Color::White(), 0.75f, 0.25f);
    EXPECT_EQ(alpha, 0.75f);

    // Fading in goes from the upper alpha to the lower: 0.75 falls to 0.5 after half of the time
    // and to 0.25 at its end.
    fade.setFadeIn(1);
    world.RunFrame(0.5f);
    EXPECT_EQ(alpha, 0.5f);
    EXPECT_FALSE(fade.checkFadeComplete());
    world.RunFrame(0.5f);
    EXPECT_EQ(alpha, 0.25f);
    EXPECT_TRUE(fade.checkFadeComplete());
    fade.setFadeOut(0);
    // Neither the fade nor the frame takes any time, yet the alpha must arrive at its bound and
    // not be the result of 0 / 0.
    world.RunFrame(0);
    EXPECT_EQ(alpha, 0.75f);
}

}  // namespace

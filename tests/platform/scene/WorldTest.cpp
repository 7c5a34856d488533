/*
 * Checks the life of objects: when hooks run, when destruction and scene loads take effect, and
 * what a change of parent keeps. Most tests act, step a frame and then read Probe's log or a Ref.
 * A Ref turns false once its target is gone, which is how they see that something was really
 * destroyed.
 */
#include "platform/scene/Probe.h"
#include "platform/ui/Button.h"

using testing::ElementsAre;

namespace {

Routine DestroyOwnObject(Probe& probe) {
    co_await NextFrame();
    probe.Object().Destroy();
    // Still runs, since Destroy doesn't cut off the code that called it. The wait after it must
    // never resume.
    ++probe.number;
    co_await NextFrame();
    ADD_FAILURE() << "a routine outlived its object";
}

}  // namespace

TEST_F(SceneTest, HooksFollowActivityAndRunOnce) {
    auto& parent = SceneObject::Create("Parent");
    parent.SetActive(false);
    const Ref probe = &NewProbe("A", &parent);
    Step();
    // Under an inactive parent even the create hook waits.
    EXPECT_THAT(TakeLog(), ElementsAre());

    parent.SetActive(true);
    Step();
    parent.SetActive(false);
    parent.SetActive(true);
    parent.Destroy();
    // Destroy takes effect during the next step, which still updates A before disabling it.
    EXPECT_TRUE(probe);
    Step();
    // Switching off and on repeats only disable and enable; create and start happen once.
    EXPECT_THAT(TakeLog(), ElementsAre("A create", "A enable", "A start", "A update", "A disable", "A enable",
                                       "A update", "A disable", "A destroy"));
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Add(1), std::logic_error);
}

TEST_F(SceneTest, TheMasterUpdatesFirstAndWhatItReopensWaitsAFrame) {
    Probe& dialog = NewProbe("Dialog");
    Probe& master = NewProbe("Master");
    master.SetEnabled(false);
    master.order = -1;
    master.SetEnabled(true);
    Step();
    // Dialog was made first, but -1 comes before 0. Only the last two entries count, because the
    // hooks of creation precede them.
    EXPECT_THAT(std::span(Probe::log).last(2), ElementsAre("Master update", "Dialog update"));

    TakeLog();
    master.inUpdate = [&] {
        dialog.SetActive(false);
        dialog.SetActive(true);
    };
    Step();
    // Dialog was switched off and on before its turn, so it gets no update until the next frame.
    EXPECT_THAT(TakeLog(), ElementsAre("Master update", "Dialog disable", "Dialog enable"));
}

TEST_F(SceneTest, AnObjectMayDestroyItselfInItsUpdateRoutineOrClick) {
    const Ref updating = &NewProbe("Updating");
    updating->inUpdate = [&] {
        updating->Object().Destroy();
        // Goes further than Destroy: the component is removed while its own update, and the action
        // stored in it, are still running.
        updating->RemoveNow();
    };
    const Ref waiting = &NewProbe("Waiting");
    waiting->StartRoutine(DestroyOwnObject(*waiting));
    const Ref button =
        world.Build("{Canvas: {}, children: [{rect: fill, Image: {}, Button: {}}]}").FindInChildren<Button>();
    button->onClick.Add([&] {
        // Empties the list of listeners while one of them is being called.
        button->onClick.Clear();
        button->Object().Parent()->Destroy();
    });

    Step();
    Tap({100, 100});
    Step(2);
    EXPECT_FALSE(updating || waiting || button);
}

TEST_F(SceneTest, ASceneLoadComesAFrameLaterAndSparesWhatIsKept) {
    const Ref kept = &NewProbe("Kept"), gone = &NewProbe("Gone");
    kept->Object().KeepAcrossScenes();
    world.LoadScene("Pair");
    // LoadScene only asks for the change; the old objects last until the step.
    EXPECT_TRUE(gone);
    Step();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(gone);

    const Ref first = &world.FindByName("First")->Get<Probe>();
    EXPECT_EQ(&first->other->Object(), world.FindByName("Second"));
    world.LoadScene("Pair");
    Step();
    EXPECT_FALSE(first);
    // The name is found again, but it belongs to a new object, as the Ref to the old one is false.
    EXPECT_TRUE(world.FindByName("First"));
}

TEST_F(SceneTest, ANewParentKeepsEitherPlacement) {
    auto& parent = world.Build("{at: [10, 0], scale: 2, rotation: 90}");
    auto& child = world.Build("{at: [1, 0]}");
    child.SetParent(&parent);
    EXPECT_NEAR(child.Position().x, 10, 1e-4);
    // By default the local placement stays: (1, 0) doubled and turned by 90 degrees is (0, 2), and
    // the parent adds 10 to x.
    EXPECT_NEAR(child.Position().y, 2, 1e-4);

    child.SetParent(nullptr, Keep::WorldPlacement);
    // Here the world placement stays, so the parent's scale and rotation pass into the child's own
    // values.
    EXPECT_NEAR(child.LocalPosition().y, 2, 1e-4);
    EXPECT_NEAR(child.localScale.x, 2, 1e-4);
    EXPECT_NEAR(child.rotation, 90, 1e-3);
    EXPECT_THROW(child.SetParent(&child), std::logic_error);
}

/*
 * Checks how a scene's master passes events on to its interface and its world, and what it does
 * about scene changes, freezes, saves and reloads. Three listening components append a word to one
 * shared string when a hook runs, so an expected string spells out the order of the calls. The
 * fixture builds a scene from a description that links the three to each other, and steps it once.
 * Heard hands over the string and empties it, and Frame does so for exactly one step.
 */
#include <gtest/gtest.h>

#include "platform/graphics/Camera.h"
#include "platform/scene/Description.h"
#include "scenes/masters/ObjectMaster.h"
#include "scenes/masters/PlaySceneMaster.h"
#include "scenes/masters/UIMaster.h"
#include "support/FailingFiles.h"
#include "support/TestGame.h"

namespace {

// The hooks that have run, each followed by a space. Fixed steps come when they like, and are only counted.
std::string heard;

// Most hooks only record their name. Update and resume also call the base class, because the grace
// that runs down in frames and the reload on resume depend on it. Each closing hook says just
// "after", so its place in the string tells which event it closes.
struct ListeningMaster : PlaySceneMaster {
    void Master_Awake() override { heard += "awake "; }
    void Master_Awake_After() override { heard += "after "; }
    void Master_Start() override { heard += "start "; }
    void Master_Start_After() override { heard += "after "; }
    void Master_Update() override {
        heard += "update ";
        PlaySceneMaster::Master_Update();
    }
    void Master_Update_After() override { heard += "after "; }
    void Master_OnPouse() override { heard += "pause "; }
    void Master_OnPouse_After() override { heard += "after "; }
    void Master_OnResume() override {
        heard += "resume ";
        PlaySceneMaster::Master_OnResume();
    }
    void Master_OnResume_After() override { heard += "after "; }
    void Master_Disable() override { heard += "disable "; }
    void Master_Disable_After() override { heard += "after "; }
    void Master_ApplicationQuit() override { heard += "quit "; }
    void Master_ApplicationQuit_After() override { heard += "after "; }
};

struct ListeningUI : UIMaster {
    void UI_Awake() override { heard += "ui "; }
    void UI_Start() override { heard += "ui "; }
    void UI_Update() override { heard += "ui "; }
    void UI_OnPouse() override { heard += "ui "; }
    void UI_OnResume() override { heard += "ui "; }
    void UI_OnDisable() override { heard += "ui "; }
    void UI_ApplicationQuit() override { heard += "ui "; }
};

struct ListeningWorld : ObjectMaster {
    void Object_Awake() override { heard += "world "; }
    void Object_Start() override { heard += "world "; }
    void Object_Update() override { heard += "world "; }
    // Counted and not written down, since a varying number of fixed steps in a frame would make
    // the expected strings unstable.
    void Object_FixedUpdate() override { ++fixedSteps; }
    void Object_OnPouse() override { heard += "world "; }
    void Object_OnResume() override { heard += "world "; }
    void Object_OnDisable() override { heard += "world "; }
    void Object_ApplicationQuit() override { heard += "world "; }

    int fixedSteps = 0;
};

// The game master stands still, so a scene that is asked for stays in NextScene, and a reload in NowScene.
class SceneMasters : public testing::Test {
protected:
    // The names must be registered before the constructor builds a description that uses them.
    static void SetUpTestSuite() {
        RegisterComponent<ListeningMaster>("ListeningMaster");
        RegisterComponent<ListeningUI>("ListeningUI");
        RegisterComponent<ListeningWorld>("ListeningWorld");
    }

    SceneMasters() {
        // A known starting scene, so that a change to _Reload can be told apart from no reload.
        SuperGameMaster::NowScene = Scenes::MainOut;
        // The string is global and may still hold what the previous test heard.
        heard.clear();
        const SceneObject& scene = game.world.Build(R"(
name: Scene
children:
  - {name: GameMaster, ListeningMaster: {UIMaster: UIMaster, ObjectMaster: ObjectMaster}}
  - {name: ObjectMaster, ListeningWorld: {GameMaster: GameMaster}}
  - template: common/Interface
    with:
      UIMaster:
        ListeningUI: {GameMaster: GameMaster, BlockUI: BlockUI, FadeUI: FadeUI, ConfilmUI: ConfilmUI, HelpUI: HelpUI}
)");
        master = scene.FindInChildren<PlaySceneMaster>();
        ui = scene.FindInChildren<UIMaster>();
        objects = scene.FindInChildren<ListeningWorld>();
        // Start and the first update run in this step, so each test begins with a scene that has
        // lived through one frame.
        game.Step();
    }

    static std::string Heard() { return std::exchange(heard, ""); }

    std::string Frame() {
        heard.clear();
        game.Step();
        return Heard();
    }

    TestGame game;
    Ref<PlaySceneMaster> master;
    Ref<UIMaster> ui;
    Ref<ListeningWorld> objects;
};

TEST_F(SceneMasters, EachEventGoesToTheMasterTheInterfaceAndTheWorldInTurn) {
    EXPECT_EQ(Heard(), "awake ui world after start ui world after update ui world after ");
    game.world.SetPaused(true);
    EXPECT_EQ(Heard(), "pause ui world after ");
    game.world.SetPaused(false);
    // The reload begins inside the master's own resume. The whole disable round therefore comes
    // between "resume" and the interface and world hooks that belong to it.
    EXPECT_EQ(Heard(), "resume disable ui world after ui world after ");
    game.world.Quit();
    EXPECT_EQ(Heard(), "quit ui world after ");
}

TEST_F(SceneMasters, NothingIsHeardOrSavedWhileTheGameLoads) {
    // Leaves a save that leaving would normally repeat. Without it, finding no writes below would
    // prove nothing.
    ui->OnSave();
    heard.clear();
    const FailingFiles files;
    SuperGameMaster::nowLoading = true;
    game.world.SetPaused(true);
    game.world.SetPaused(false);
    game.world.Quit();
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(files.writes, 0);
}

TEST_F(SceneMasters, TheFirstRequestForAChangeWinsAndWaitsForTheFade) {
    int backs = 0;
    ui->BackFunc_Set([&backs] { ++backs; });
    ui->changeScene(Scenes::Shop);
    game.Back();
    // Once a change has been asked for, the back key no longer reaches its function.
    EXPECT_EQ(backs, 0);

    // Comes second, so the shop stays the target even though the fade is still running.
    objects->changeScene(Scenes::MainIn);
    game.RunSeconds(0.15);
    EXPECT_EQ(SuperGameMaster::NextScene, Scenes::NONE);
    game.RunSeconds(0.15);
    EXPECT_EQ(SuperGameMaster::NextScene, Scenes::Shop);

    // Even after the fade has handed the shop over, neither the interface nor the master can put
    // another scene in its place.
    ui->changeScene(Scenes::Album);
    master->ChangeSceneUpdate(Scenes::Raffle);
    game.RunSeconds(0.5);
    EXPECT_EQ(SuperGameMaster::NextScene, Scenes::Shop);
}

TEST_F(SceneMasters, AFreezeBeginsWithTheNextFrameAndOverridesFreezeAll) {
    const std::string running = "update ui world after ", frozen = "update ui after ";
    // The freeze is asked for in the middle of a frame, while the back key is handled. The world
    // still gets its update in that frame and misses the next.
    ui->BackFunc_Set([this] { ui->freezeObject(true); });
    InputFeed::PressKey(Key::Back);
    EXPECT_EQ(Frame(), running);
    EXPECT_EQ(Frame(), frozen);
    const int steps = objects->fixedSteps;
    game.Step(5);
    EXPECT_EQ(objects->fixedSteps, steps);

    ui->freezeObject(false);
    // A call to freezeObject is still waiting for the next frame and wins over this one. The same
    // call made again after that frame does take effect.
    ui->freezeAll(true);
    EXPECT_EQ(Frame(), running);
    ui->freezeAll(true);
    EXPECT_EQ(Frame(), frozen);
}

TEST_F(SceneMasters, AStoppedInterfaceHearsNeitherFramesNorTheBackKey) {
    ui->BackFunc_Set([] { heard += "back "; });
    ui->stopUpDate_UI(true);
    // This press is lost and not kept for later: the frame after the restart hears a single
    // "back", from the second press.
    InputFeed::PressKey(Key::Back);
    EXPECT_EQ(Frame(), "update world after ");
    ui->stopUpDate_UI(false);
    InputFeed::PressKey(Key::Back);
    EXPECT_EQ(Frame(), "update back ui world after ");
}

TEST_F(SceneMasters, ASaveIsRepeatedOnceOnLeavingAndAgainIfThatFails) {
    const Action waysToLeave[]{[this] { game.world.SetPaused(true); }, [this] { game.world.Quit(); },
                               [this] { master->ChangeScene(Scenes::Shop); }};
    FailingFiles files;
    // Counts the attempts to write during an action, failed ones included.
    const auto writesOf = [&files](const Action& action) {
        const int before = files.writes;
        action();
        return files.writes - before;
    };
    for (const Action& leave : waysToLeave) {
        EXPECT_EQ(writesOf([this] { ui->OnSave(); }), 1);
        files.FailWrite(1);
        // The repeated save fails here, so it stays due. The next departure tries again and
        // succeeds, and the one after that has nothing left to write.
        EXPECT_EQ(writesOf(leave), 1);
        EXPECT_EQ(writesOf(leave), 1);
        EXPECT_EQ(writesOf(leave), 0);
    }
}

TEST_F(SceneMasters, AGraceRunsDownInFramesAndNotWhileTheGameIsAway) {
    master->SetReloadTimer(1);
    // The grace of one second is 60 frames. After 59 it still holds, and the hour that passes on
    // the clock during the pause takes nothing off it. One more frame ends it.
    game.Step(59);
    game.world.SetPaused(true);
    game.host.clock.Move(3600);
    game.world.SetPaused(false);
    EXPECT_EQ(SuperGameMaster::NowScene, Scenes::MainOut);

    game.Step();
    game.world.SetPaused(true);
    game.world.SetPaused(false);
    EXPECT_EQ(SuperGameMaster::NowScene, Scenes::_Reload);
}

TEST(MainCamera, ShowsTheFullWidthOnANarrowScreenAndIsLeftAloneOnAWideOne) {
    // The view is made for a height of 1.5 times the width. A screen of 1080 by 2400 has 2.222
    // times, so the camera must show 2.222 / 1.5 = 1.4815 times the height to keep the full width.
    // At 1.333 times, the second screen is wide enough already.
    for (const auto& [screen, factor] : {std::pair{Size(1080, 2400), 1.4815f}, {Size(1536, 2048), 1.f}}) {
        TestGame game({.host = {.screenSize = screen}}, TestGame::Begin::NotStarted);
        const float halfHeight = game.world.Build("template: common/Camera").Get<Camera>().halfHeight;
        EXPECT_NEAR(halfHeight / Camera::DefaultHalfHeight, factor, 0.001);
    }
}

}  // namespace

/*
 * Drives the debug widgets without starting the game: a button list, a drawing cursor, a scene
 * that sets the frame rate, and a frame-rate label. The button tests click the real buttons under
 * the list's scroll content and read the effect from a string that the actions append to. The
 * others compare positions, rates or label text after a fixed series of calls or frames.
 */
#include <gmock/gmock.h>

#include "debug/immediate/DebugButtonList.h"
#include "debug/immediate/LinearLayoutDrawer.h"
#include "debug/menu/DebugFps.h"
#include "debug/scenes/BaseScene.h"
#include "foundation/state/StateManager.h"
#include "foundation/ui/ButtonExtensions.h"
#include "platform/ui/Label.h"
#include "support/TestGame.h"

using namespace LocalApplication;
using testing::ElementsAre;

namespace {

class DebugWidgets : public testing::Test {
protected:
    // Searches the scroll content anew on every call, so the pointers match the buttons as they
    // are now; fetch them again after Add or Reset.
    static std::vector<Button*> Buttons(const DebugButtonList& buttons) {
        return buttons.list.sc->content->FindAllInChildren<Button>();
    }

    static std::vector<std::string> Captions(const DebugButtonList& buttons) {
        std::vector<std::string> captions;
        for (const Button* button : Buttons(buttons))
            captions.push_back(ButtonExtensions::GetText(*button)->text);
        return captions;
    }

    TestGame game{{}, TestGame::Begin::NotStarted};
};

TEST_F(DebugWidgets, AButtonListShowsEachEntryOnceWithOnlyItsOwnAction) {
    auto buttons = DebugButtonList::Create(2, 6);
    // Before any entry is added the list holds 2 * 6 = 12 buttons; after three entries just those
    // three are found.
    EXPECT_EQ(Buttons(buttons).size(), 12u);

    std::string pressed;
    for (const char* name : {"a", "b", "c"}) buttons.Add(name, [&pressed, name] { pressed += name; });
    ASSERT_THAT(Captions(buttons), ElementsAre("a", "b", "c"));
    Buttons(buttons)[1]->Click();
    EXPECT_EQ(pressed, "b");

    buttons.Reset();
    buttons.AddEmpty("d");
    EXPECT_THAT(Captions(buttons), ElementsAre("", "d"));
    // Clicks both buttons left after the reset. The string stays "b", so neither the blank one nor
    // "d" still carries an action of the earlier entries.
    for (Button* button : Buttons(buttons)) button->Click();
    EXPECT_EQ(pressed, "b");
}

TEST_F(DebugWidgets, TheEndAndBackEntriesSteerTheirStateMachine) {
    std::string entered;
    const auto state = [&entered](const char* name) {
        // The first action runs on entering and the last on leaving, which gives "a|z|a": enter a,
        // leave it, enter z, leave it, enter a again.
        return State::Create([&entered, name] { entered += name; }, {}, [&entered] { entered += "|"; });
    };
    StateManager states(state("a"));
    states.Update();
    auto buttons = DebugButtonList::Create(1, 3);
    buttons.AddEnd(states, state("z"));
    buttons.AddBack(states);
    ASSERT_THAT(Captions(buttons), ElementsAre("---- 終了 ----", "---- 戻る ----"));

    Buttons(buttons)[0]->Click();
    states.Update();
    Buttons(buttons)[1]->Click();
    states.Update();
    EXPECT_EQ(entered, "a|z|a");
}

TEST_F(DebugWidgets, ALineBreakClearsTheLargestItemInEitherDirection) {
    auto drawer = LinearLayoutDrawer::Create(4, 6, 10.f);
    const auto cursor = [&drawer] { return Vec2(drawer.CurrentX(), drawer.CurrentY()); };

    drawer.AutoMove(80.9f, 20);
    drawer.AutoMove(50, 30);
    // Going down, heights add up: 6 + 20 + 30 = 56, while x stays at the margin.
    EXPECT_EQ(cursor(), Vec2(4, 56));
    drawer.SwitchDirectionToHorizontal(true);
    // The new column clears the wider item, not the last: 4 + 80.9 loses its fraction and gives
    // 84, and y returns to 6.
    EXPECT_EQ(cursor(), Vec2(84, 6));

    drawer.AutoMove(15, 30);
    drawer.Draw();
    // 84 + 15 is 99, and Draw without a size takes 10 more.
    EXPECT_EQ(cursor(), Vec2(109, 6));
    drawer.NewLine();
    drawer.NewLine();
    // Two breaks move down by 40: 30 for the tallest item and 10 for the line that holds nothing.
    EXPECT_EQ(cursor(), Vec2(4, 46));
}

class RatedScene : public BaseScene {
public:
    int GetTargetFrameRate() const override { return rate; }
    // Static, because Add creates the scene without arguments and the rate must be set beforehand.
    static inline int rate = 0;
};

TEST_F(DebugWidgets, ATestSceneRunsAtItsOwnFrameRateOrAtThirty) {
    for (const auto& [asked, runs] : {std::pair{0, 30}, {-1, 30}, {60, 60}}) {
        RatedScene::rate = asked;
        game.host.application.targetFrameRate = 0;
        SceneObject::Create("Scene").Add<RatedScene>();
        EXPECT_EQ(game.host.application.targetFrameRate, runs) << asked;
    }
}

TEST_F(DebugWidgets, ALowFrameRateIsColoured) {
    const auto& label = World::Get().Build("{name: Fps, Label: {}, DebugFps: {}}").Get<Label>();
    const auto after = [&label](int frames, float secondsEach) {
        for (int i = 0; i < frames; ++i) World::Get().RunFrame(secondsEach);
        return label.text;
    };
    // 38 frames of 0.013 make 0.494 seconds, too little for a reading. The 39th brings 0.507, and
    // 39 / 0.507 = 76.9 is cut to 76.
    EXPECT_EQ(after(38, 0.013f), "");
    EXPECT_EQ(after(1, 0.013f), "fps：76");
    EXPECT_EQ(after(7, 0.075f), "<color=red>fps：13</color>");
    EXPECT_EQ(after(9, 0.0625f), "<color=orange>fps：16</color>");
}

}  // namespace

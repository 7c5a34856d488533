/*
 * Tests the dialog, the help bubble and the warning by what a tap or the back key brings about. In
 * the first group, actions made by Note append a word to one string, and Back and Tap hand that
 * string over and empty it, so an expectation sees just what the last press caused. The second
 * group plays the real game to see how a failed save is told.
 */
#include "platform/ui/Pointer.h"
#include "screens/PlayedTest.h"
#include "screens/common/ConfilmPanel.h"
#include "screens/common/HelpPanel.h"
#include "support/FailingFiles.h"
#include "support/TestGame.h"

namespace {

// The empty scene, whose own answer to the back key is noted like everything else.
class Messages : public testing::Test {
protected:
    Messages() {
        SuperGameMaster::NowScene = Scenes::MainOut;
        game.world.AddScene("Template");
        game.Step();
        ui = game.world.Root().FindInChildren<UIMaster>();
        dialog = ui->ConfilmUI;
        help = ui->HelpUI;
        ui->BackFunc_Replace(Note("scene"));
    }

    Action Note(const std::string& what) {
        return [this, what] { noted += what; };
    }

    // These two answer with what they brought about.
    std::string Back() {
        game.Back();
        return std::exchange(noted, "");
    }

    std::string Tap(const std::string& control) {
        // The step lets a panel that was just opened settle before its control is looked up.
        game.Step();
        game.Tap(Pointer::Reach(*Controls::Named(control).at(0)).value());
        return std::exchange(noted, "");
    }

    TestGame game;
    Ref<UIMaster> ui;
    Ref<ConfilmPanel> dialog;
    Ref<HelpPanel> help;
    std::string noted;
};

TEST_F(Messages, TheBackKeyPressesTheHarmlessButtonAndThenBelongsToTheSceneAgain) {
    dialog->Ask("?", Note("yes"), Note("no"));
    EXPECT_EQ(Back(), "no");
    dialog->Tell("!", Note("tap"));
    EXPECT_EQ(Back(), "tap");

    // A dialog opened this way runs its action and stays open, so it holds the back key until
    // ClosePanel returns it to the scene.
    dialog->OpenPanel_Enter("!");
    dialog->SetOnClick_Enter(Note("enter"));
    EXPECT_EQ(Back(), "enter");
    EXPECT_TRUE(dialog->IsOpen());
    dialog->ClosePanel();
    EXPECT_EQ(Back(), "scene");

    // A key that was stopped before is not the dialog's to give back.
    ui->BackFunc_Stop(true);
    dialog->Tell("!", Note("tap"));
    EXPECT_EQ(Back(), "tap");
    // The key is stopped again, as it was before the dialog, so the scene's action does not run.
    EXPECT_EQ(Back(), "");
}

TEST_F(Messages, YesRunsItsActionsOnceAndNoKeepsThem) {
    dialog->OpenPanel_YesNo("?");
    // The setters add to what is there, so two actions for Yes run in order as "ab"; resetting
    // first keeps earlier ones out. Yes forgets its actions once they have run, while No answers
    // every press.
    dialog->ResetOnClick_Yes();
    dialog->ResetOnClick_No();
    dialog->SetOnClick_Yes(Note("a"));
    dialog->SetOnClick_Yes(Note("b"));
    dialog->SetOnClick_No(Note("no"));
    EXPECT_EQ(Tap("YesButton"), "ab");
    EXPECT_EQ(Tap("YesButton"), "");
    EXPECT_EQ(Tap("NoButton"), "no");
    EXPECT_EQ(Tap("NoButton"), "no");
}

TEST_F(Messages, AMessageThatAnAnswerOpensWaitsForItsOwn) {
    // Yes on 1 opens 2, back on 2 takes No and opens 3, and back on 3 is its tap. The empty
    // results show that no press also answered the message it had just opened.
    dialog->Ask("1", [this] { dialog->Ask("2", Note("yes"), [this] { dialog->Tell("3", Note("tap")); }); });
    EXPECT_EQ(Tap("YesButton"), "");
    EXPECT_EQ(Back(), "");
    EXPECT_EQ(Back(), "tap");
    EXPECT_EQ(Back(), "scene");
}

TEST_F(Messages, ATimedDialogAndTheBubbleAreDeafUntilTheirTimeIsOver) {
    const std::pair<Action, double> cases[]{{[this] { dialog->TellTimed("!", 2, Note("tap")); }, 2},
                                            {[this] { help->Explain("!", Note("tap")); }, 1},
                                            {[this] { help->Explain("", Note("tap")); }, 1}};
    for (const auto& [open, seconds] : cases) {
        open();
        // For a limit of 2 seconds this stops at 1.8, when neither tap nor key may answer; the
        // next 0.25 seconds lead just past the limit.
        game.RunSeconds(seconds - 0.2);
        game.Tap({100, 100});
        EXPECT_EQ(Back(), "");
        game.RunSeconds(0.25);
        EXPECT_EQ(Tap("ScreenButton"), "tap");
    }
}

TEST_F(Messages, TheDialogAndTheBubbleTogetherTakeOnePressEach) {
    const Action tell = [this] { dialog->Tell("!", Note("dialog")); };
    const Action explain = [this] { help->Explain("!", Note("bubble")); };
    for (const auto& [first, second] : {std::pair{tell, explain}, {explain, tell}}) {
        first();
        second();
        // The wait outlasts the second in which the bubble is deaf. The dialog then answers first,
        // whichever of the two was opened first.
        game.RunSeconds(1.1);
        EXPECT_EQ(Back(), "dialog");
        EXPECT_EQ(Back(), "bubble");
        EXPECT_EQ(Back(), "scene");
    }
}

TEST_F(Messages, AWarningHoldsTheSceneUntilItsButtonOrTheBackKeyClosesIt) {
    for (const Action& close : {Action([this] { Tap("WarningClose"); }), Action([this] { Back(); })}) {
        Tap("SampleButton");
        game.Step();
        EXPECT_TRUE(ui->Check_blockUI() && ui->ObjectFreeze_Update());
        close();
        game.Step();
        // While the warning is open both blocks must be on, and now neither may be, hence the "or"
        // here.
        EXPECT_FALSE(ui->Check_blockUI() || ui->ObjectFreeze_Update());
        EXPECT_TRUE(Controls::Named("WarningUI").empty());
    }
}

using Notices = PlayedTest;

TEST_F(Notices, AFailedSaveIsToldOnceAfterTheMessageThatIsOpenAndMadeUpForLater) {
    Play(R"(give clover 1000
            press MovePanel.Push_GoShop
            await Shop)");
    {
        // Writes fail while this object lives. With a roll of 0 the first purchase opens a message
        // of its own, which the notice has to wait for; with 99 the second opens none, so a
        // repeated notice would be visible at once.
        FailingFiles files;
        files.FailWritesFrom(1);
        Play(R"(repeat 2 press DisplayItemButton.OnClick
                roll 0
                press ConfilmPanel.YesButton
                wait 0.5
                expect visible ConfilmUI
                expect no text could not be saved
                back
                until text could not be saved
                back
                repeat 2 press DisplayItemButton.OnClick 2
                roll 99
                press ConfilmPanel.YesButton
                wait 0.5
                expect no visible ConfilmUI)");
    }
    // Writing works again, and both purchases survive the kill, so a later save has made up for
    // the failed ones.
    Play(R"(back
            await MainOut
            kill
            start
            await MainOut
            expect stock[0] 1
            expect stock[1] 1)");
}

}  // namespace

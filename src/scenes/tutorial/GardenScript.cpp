// The tutorial in the garden: the title, meeting and naming the frog, the first harvest, and the closing
// words.

#include <algorithm>

#include "data/Saturating.h"
#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "data/master/Text.h"
#include "foundation/behaviours/FlickCheaker.h"
#include "platform/graphics/Camera.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Button.h"
#include "scenes/animation/AnmAnimation.h"
#include "scenes/audio/Sound.h"
#include "scenes/garden/CloverFarm.h"
#include "scenes/garden/GameMaster_MainOut.h"
#include "scenes/garden/GardenObjects.h"
#include "scenes/garden/ObjectMaster_MainOut.h"
#include "scenes/garden/UIMaster_MainOut.h"
#include "scenes/tutorial/TutorialController.h"
#include "scenes/tutorial/TutorialScript.h"
#include "screens/common/ConfilmPanel.h"
#include "screens/frog/FrogNamePanel.h"
#include "screens/menus/MovePanel.h"
#include "screens/results/ResultPanel.h"
#include "services/web/WebViewPanel.h"
#include "travel/EventTimerManager.h"

using Lang::TextDB;
using Tutorial::Step;

namespace {

// True once for each flag, the first time that it is asked with the condition met.
bool FirstTime(Tutorial::Flag flag, bool condition) {
    // An unmet condition leaves the flag unset, so a later call can still succeed.
    if (!condition || SuperGameMaster::GetFirstFlag(flag)) return false;
    SuperGameMaster::SetFirstFlag(flag);
    return true;
}

int FourLeafStock() {
    return SuperGameMaster::FindItemStock(Define::FourLeafCloverID);
}

// Plays the garden's steps of the tutorial. SetUp prepares a step and Update carries it forward
// each frame, with the timers marking the moments when something happens once. Steps move on
// through NextStep or through a button that LeadOnBy points out. Text goes through Say, whose
// callback continues the step when the pages are done.
class GardenScript : public TutorialScript {
public:
    // In the initialisers, master is the parameter, which hides the member of that name. The
    // objects must carry the garden's own masters. The script keeps references to them and owns
    // none.
    explicit GardenScript(GameMaster& master)
        : TutorialScript(master),
          master(master.Object().Get<GameMaster_MainOut>()),
          ui(master.UIMaster->Object().Get<UIMaster_MainOut>()),
          garden(master.ObjectMaster->Object().Get<ObjectMaster_MainOut>()) {}

private:
    void SetUp(Step step) override {
        // Compares by the enum's order: up to and including e1_MI_ReStart, the garden shows
        // neither post nor door.
        if (step <= Step::e1_MI_ReStart) {
            garden.Post->SetActive(false);
            garden.Door->SetActive(false);
        }
        // A step without a case needs no preparation here. WaitAtTheDoor and SayFarewell do all
        // their work in Update.
        switch (step) {
            case Step::NONE: return ShowTitle();
            case Step::a0_MO_FrogTap: return BeginOpening();
            case Step::a1_MO_FrogName: return IntroduceFrog();
            case Step::a2_MO_GoHome: return BeginInTheDark();
            case Step::c0_MO_GetStandby: return ShowDragHint(true);
            case Step::c1_MO_GetClover: return ShowDragHint(false);
            case Step::c2_MO_GoShop: return InviteToShop();
            default: return;
        }
    }

    void Update(Step step) override {
        switch (step) {
            case Step::NONE: return RunTitle();
            case Step::a0_MO_FrogTap: return RunOpening();
            case Step::a1_MO_FrogName: return FadeToNaming();
            case Step::a2_MO_GoHome: return InviteIndoors();
            case Step::b0_MI_GoOut: return WaitAtTheDoor();
            case Step::c0_MO_GetStandby: return FindTheClover();
            case Step::c1_MO_GetClover: return Harvest();
            case Step::f0_MO_Standby: return SayFarewell();
            default: return;
        }
    }

    void ShowTitle() {
        ui.TutorialUI_InitLangImg();
        ui.TitleUI->SetActive(true);
        ui.TutorialUBlock();
    }

    void RunTitle() {
        Chirp();
        // The title handles the back key itself. With the start button showing it asks about
        // quitting, with the web page open it closes that, and otherwise it takes the player as
        // declining the policy.
        if (!Input::KeyPressed(Key::Back) || DialogIsOpen()) return;
        if (ui.Title_StartUI->ActiveSelf())
            ui.ConfilmUI->Ask(Text(TextDB::Exit), SaveAndQuit);
        else if (ui.WebViewUI->IsOpen())
            ui.WebViewUI->ClosePanel();
        else
            ui.NotAgreeUserPolicy();
    }

    void Chirp() {
        birdsong.Tick();
        if (birdsong.PassesMultipleOf(5)) PlaySound("SE_Sparrow");
    }

    void BeginOpening() {
        garden.Call_FlickInit();
        // Starts at the left end, so that RunOpening can pan across the whole garden.
        garden.MoveCameraTo(-garden.MainOut_width);
        SetFrogOutside(true);
        ui.TutorialUBlock();
    }

    void RunOpening() {
        const float seconds = seTime.Seconds();
        if (seconds > 4) {
            // Covers a sixtieth of the remaining way per frame, so the pan slows as it arrives.
            // With 12 units left the step would be 0.2 and is capped at 0.1; with 3 left it is
            // 0.05. The lower limit keeps the step above zero at the end.
            const float step = (garden.MainOut_width - garden.CameraX()) / 60;
            garden.Call_FlickMove({std::clamp(step, 0.00001f, 0.1f), 0});
        }
        if (seTime.Passes(2)) PlaySound("SE_Grassy");
        // Multiples of 3 beyond 7 begin at 9, so the first croak comes just as the wait runs out.
        if (seconds > 7 && seTime.PassesMultipleOf(3)) PlaySound("SE_Frog");
        Chirp();
        // After 7 seconds a press on the frog moves on, and after 9 the step ends without one. A
        // press elsewhere does not end it in that frame.
        if (Input::PointerPressed() ? seconds > 7 && PointerIsOnFrog() : seconds > 9) NextStep(false);
    }

    bool PointerIsOnFrog() const {
        return garden.Frog->Object().Get<BoxCollider>().Contains(
            Camera::ScreenToWorld(Input::PointerPosition()));
    }

    void SetFrogOutside(bool outside) {
        // The animation is set up only for a frog that is not yet active, so a repeated call does
        // not start it over.
        if (!outside)
            garden.Frog->SetActive(false);
        else if (!garden.Frog->Object().ActiveSelf())
            garden.Frog->SetUpAniAnimation();
        // The indoor sprite is the reverse of the garden's frog, so the two never show together.
        master.InFrogSprite->SetActive(!outside);
    }

    void IntroduceFrog() {
        SetFrogOutside(true);
        // The timer starts when the page is closed. Until then FadeToNaming has nothing to run.
        Say({Text(TextDB::Tutorial_a1_MO_FrogName)}, [this] { nightfall.emplace(); });
    }

    void FadeToNaming() {
        if (!nightfall) return;
        nightfall->Tick();
        Darken(nightfall->Seconds());
        // The garden is fully black after one second. Clearing the timer then makes this the last
        // pass, so the name panel opens once and the frog is hidden out of sight.
        if (!nightfall->Passes(1)) return;
        nightfall.reset();
        ui.FrogNameUI->OpenNamePanel();
        SetFrogOutside(false);
    }

    // The block layer keeps taking taps whatever the amount, even at 0.
    void Darken(float amount) { ui.blockUI(true, Color::Black().WithAlpha(std::clamp(amount, 0.f, 1.f))); }

    void BeginInTheDark() {
        ui.TutorialUBlock();
        // Starts from black, as the naming left it, and InviteIndoors brings the light back.
        Darken(1);
    }

    void InviteIndoors() {
        if (seTime.Passes(0.5f)) PlaySound("SE_Frog");
        // Runs the fade backwards: 0.25 seconds in, the black stands at 0.75.
        if (seTime.Seconds() <= 1) Darken(1 - seTime.Seconds());
        if (seTime.Passes(1)) {
            // The last frame of the fade may have stopped short, at 0.98 seconds say, which leaves
            // 0.02 of black. This clears it.
            Darken(0);
            Say({"", Text(TextDB::Tutorial_a2_MO_GoHome)}, [this] {
                LeadOnBy(*ui.MoveUI->InBtn, *ui.MoveCursorUI);
                // Added only when the pages are done, together with the pointer to the button, so
                // the knock belongs to this step's tap.
                ui.MoveUI->InBtn->onClick.Add([] { PlaySound("SE_Knock"); });
            });
        }
        if (seTime.Passes(3)) EndPause();
    }

    // Holds up the scene change that the button began, so that the knock is heard before the door opens.
    void WaitAtTheDoor() {
        constexpr float Forever = 99999;
        // A fade this long does not visibly advance and does not complete, so the scene change
        // waits. After one second the ordinary fade of 0.25 replaces it, and the change comes
        // about 1.25 seconds after the start.
        if (seTime.Passes(0)) {
            ui.setFadeOut(Forever);
            // The clear fade layer swallows taps during the wait without hiding the garden.
            ui.freezeUI(true, Color::Clear());
        }
        if (seTime.Passes(1)) {
            ui.setFadeOut(PlaySceneMaster::FadeSeconds);
            PlaySound("SE_Move");
        }
    }

    void ShowDragHint(bool shown) {
        ui.CloverCursorUI->SetActive(shown);
        ui.TutorialUBlock();
    }

    void FindTheClover() {
        constexpr float LeftEnd = -1.9f;
        if (HelpIsOpen()) return;
        // Letting go resets the flick, so that the next drag starts fresh.
        if (Input::PointerReleased()) garden.Call_FlickInit();
        garden.FlickChecker().FlickUpdate();
        garden.Call_FlickMove();
        // The camera has to reach -1.9 or beyond: at -1.5 the search goes on, at -2 the clover
        // counts as found.
        if (garden.CameraX() > LeftEnd) return;
        ui.CloverCursorUI->SetActive(false);
        Say({Text(TextDB::Tutorial_c0_MO_GetStandby_1)}, [] { NextStep(false); });
    }

    void Harvest() {
        // The hint returns while the camera is right of the centre, away from the clover, and
        // hides behind an open page.
        ui.CloverCursorUI->SetActive(!HelpIsOpen() && garden.CameraX() > 0);
        if (HelpIsOpen() || DialogIsOpen()) return;
        garden.ScrollAndCloverCheck();
        garden.CloverFarm->CloverProc();

        // At most one branch runs per frame. If an ordinary and a four-leaf clover come in
        // together, the counter is explained first and the four-leaf dialog waits for a later
        // frame.
        if (HarvestIsIn()) {
            // With so many four-leaf clovers, the ordinary ones would not pay for the lunch.
            if (FourLeafStock() >= 11) SuperGameMaster::getCloverPoint(10);
            NextStep(true);
        } else if (FirstTime(Tutorial::Flag::TUTORIAL_CLOVER, SuperGameMaster::CloverPointStock() > 0)) {
            ExplainCounter();
        } else if (FirstTime(Tutorial::Flag::TUTORIAL_FOURLEAF, FourLeafStock() > 0)) {
            ui.ConfilmUI->Present(garden.CloverFarm->AddConfirm_pref, Text(TextDB::AddConfirm_FourClover));
        }
    }

    static bool HarvestIsIn() {
        // Both flags are required, so quick picking cannot skip an explanation. The stocks are
        // then added: for a list of 20 clovers, 1 four-leaf and 19 points are enough.
        return SuperGameMaster::GetFirstFlag(Tutorial::Flag::TUTORIAL_CLOVER) &&
               SuperGameMaster::GetFirstFlag(Tutorial::Flag::TUTORIAL_FOURLEAF) &&
               SaturatingAdd(FourLeafStock(), SuperGameMaster::CloverPointStock()) >=
                   std::ssize(SuperGameMaster::GetCloverList());
    }

    void ExplainCounter() {
        ui.CloverMarkUI->SetActive(true);
        Say({Text(TextDB::Tutorial_c1_MO_GetClover_1)}, [this] {
            // The mark points at the counter during the first page only. The second opens from
            // this callback, after the mark is gone.
            ui.CloverMarkUI->SetActive(false);
            Say({Text(TextDB::Tutorial_c1_MO_GetClover_2)});
        });
    }

    void InviteToShop() {
        ui.CloverCursorUI->SetActive(false);
        Say({Text(TextDB::Tutorial_c2_MO_GoShop_1), Text(TextDB::Tutorial_c2_MO_GoShop_2),
             Text(TextDB::Tutorial_c2_MO_GoShop_3)},
            [this] {
                // The buttons are set for this step once the pages are read, and LeadOnBy then
                // points out the shop's.
                ui.TutorialUBlock();
                LeadOnBy(*ui.MoveUI->ShopBtn, *ui.MoveCursorUI);
            });
    }

    // After the news of the departure. A page or the dialog then stays open until the tutorial is over.
    void SayFarewell() {
        // Called every frame of the step, so this waits for the result screen and also keeps the
        // farewell from starting again while its own page or dialog is open.
        if (ui.ResultUI->IsOpen() || HelpIsOpen() || DialogIsOpen()) return;
        // Blocks the garden without dimming it. Finish lifts this veil.
        ui.Veil(Color::Clear());
        std::vector<std::string> pages;
        for (const TextDB page : {TextDB::Tutorial_f0_MO_Standby_1__1, TextDB::Tutorial_f0_MO_Standby_2__1,
                                  TextDB::Tutorial_f0_MO_Standby_3__1, TextDB::Tutorial_f0_MO_Standby_4__1,
                                  TextDB::Tutorial_f0_MO_Standby_5__1})
            pages.push_back(Text(page, SuperGameMaster::GetFrogName()));
        // The present follows the last page, and its callback alone ends the tutorial.
        Say(pages, [this] {
            ui.ConfilmUI->Present(ui.AddConfirm_pref, Text(TextDB::AddConfirm_Tutorial_text),
                                  [this] { Finish(); });
        });
        // Happens as soon as the pages are up, not when they are closed.
        EventTimerManager::delete_Act_Timer_EvtList_forType(TimerEvent::Type::Drift);
    }

    void Finish() {
        // Gives the garden back, with the world running, taps let through and the back key
        // working, before the tutorial is closed.
        ui.Unveil();
        ui.BackFunc_Stop(false);
        SuperGameMaster::tutorial->FinishTutorial();
    }

    GameMaster_MainOut& master;
    UIMaster_MainOut& ui;
    ObjectMaster_MainOut& garden;
    // The sparrow keeps its rhythm from the title into the opening.
    Timer birdsong;
    // Runs while the garden fades to black for the naming.
    std::optional<Timer> nightfall;
};

}  // namespace

// The way in from outside, since GardenScript is local to this source. It expects the garden's
// game master, with its UIMaster and ObjectMaster set, because the constructor follows both.
std::unique_ptr<TutorialScript> TutorialScript::ForGarden(GameMaster& master) {
    return std::make_unique<GardenScript>(master);
}

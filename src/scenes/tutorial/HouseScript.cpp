// The tutorial in the house: a first look round, and packing for the first trip.

#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "data/master/Text.h"
#include "foundation/behaviours/FlickCheaker.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/animation/AnmAnimation.h"
#include "scenes/audio/AudioManager.h"
#include "scenes/home/GameMaster_MainIn.h"
#include "scenes/home/HouseObjects.h"
#include "scenes/home/UIMaster_MainIn.h"
#include "scenes/tutorial/TutorialScript.h"
#include "screens/common/ConfilmPanel.h"
#include "screens/items/ItemScrollView.h"
#include "screens/menus/MovePanel.h"
#include "screens/packing/BagDeskPanels.h"
#include "screens/packing/BagPanel.h"
#include "travel/FirstTrip.h"

using Lang::TextDB;
using Tutorial::Step;

namespace {

class HouseScript : public TutorialScript {
public:
    explicit HouseScript(GameMaster& master)
        : TutorialScript(master),
          master(master.Object().Get<GameMaster_MainIn>()),
          ui(master.UIMaster->Object().Get<UIMaster_MainIn>()),
          house(master.ObjectMaster->Object().Get<ObjectMaster_MainIn>()),
          packing(*ui.BagDeskUI) {
        house.Tutorial_Frog->SetUpAniAnimation();
    }

private:
    void SetUp(Step step) override {
        switch (step) {
            case Step::b0_MI_GoOut: return ShowRound();
            case Step::e0_MI_OpenBag: return BeginPacking();
            case Step::e1_MI_ReStart: return LookAway();
            default: return;
        }
    }

    void Update(Step step) override {
        house.Frog->SetActive(false);
        packing.EmptyIcon->SetActive(false);
        if (step == Step::b0_MI_GoOut && seTime.Passes(2)) EndPause();
        if (step == Step::e0_MI_OpenBag) packing.IsOpen() ? WatchPacking() : InspectBag();
    }

    void ShowRound() {
        ui.TutorialUBlockAll();
        if (!SuperGameMaster::audioMgr->isPlayingBGM())
            SuperGameMaster::audioMgr->PlayBGM(Define::BGMDict.at("BGM_Default"));
        Say({"", Text(TextDB::Tutorial_b0_MI_GoOut_1__1, SuperGameMaster::GetFrogName()),
             Text(TextDB::Tutorial_b0_MI_GoOut_2), Text(TextDB::Tutorial_b0_MI_GoOut_3)},
            [this] {
                ui.TutorialUBlock();
                LeadOnBy(*ui.MoveUI->OutBtn, *ui.MoveCursorUI);
            });
    }

    void BeginPacking() {
        ui.BagCompleteCursor->SetActive(true);
        PointAtComplete(false);
        OfferBag();
        packing.BagOpenUI->onClick.Add([this] {
            // The only way out of the screen is to finish the packing.
            packing.BagPanelUI->ChangeButton->SetActive(false);
            packing.DeskPanelUI->ChangeButton->SetActive(false);
            packing.BagPanelUI->CloseBtn->SetActive(false);
            ui.BagMarkUI->SetActive(false);
            Say({Text(TextDB::Tutorial_e0_MI_OpenBag)});
        });
    }

    void OfferBag() {
        ui.TutorialUBlock();
        ui.blockUI(false);
        ui.BagMarkUI->SetActive(true);
    }

    // The complete button goes by this image too: it works only while it is pointed at.
    void PointAtComplete(bool shown) { ui.BagCompleteCursor->Get<Image>().SetEnabled(shown); }

    void WatchPacking() {
        packing.Flicks().stopFlick(true);
        PointAtComplete(!packing.BagPanelUI->ItemView->IsOpen() && !SuperGameMaster::GetStandby() &&
                        FirstTrip::IsPacked(packing.Get_tmpListAll()));
    }

    void InspectBag() {
        if (ui.BagMarkUI->ActiveSelf() || HelpIsOpen()) return;
        PointAtComplete(false);
        if (FirstTrip::IsPacked(SuperGameMaster::GetBagList()) && SuperGameMaster::GetStandby()) {
            FirstTrip::Plan();
            ui.BagCompleteCursor->SetActive(false);
            NextStep(true);
        } else {
            FirstTrip::Cancel();
            OfferBag();
        }
    }

    void LookAway() {
        Say({Text(TextDB::Tutorial_e1_MI_ReStart_1__1, SuperGameMaster::GetFrogName())}, [this] {
            ConfilmPanel& dialog = *ui.ConfilmUI;
            dialog.OpenPanel_Enter(Text(TextDB::Tutorial_e1_MI_ReStart_2));
            dialog.ResetOnClick_Enter();
            dialog.SetOnClick_Enter([&dialog] { dialog.ClosePanel(); });
            dialog.SetOnClick_Enter([this] { master.Tutorial_Reloading(); });
        });
    }

    GameMaster_MainIn& master;
    UIMaster_MainIn& ui;
    ObjectMaster_MainIn& house;
    BagDeskPanels& packing;
};

}  // namespace

std::unique_ptr<TutorialScript> TutorialScript::ForHouse(GameMaster& master) {
    return std::make_unique<HouseScript>(master);
}

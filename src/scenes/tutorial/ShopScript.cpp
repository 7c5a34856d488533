// The tutorial in the shop: buying the first lunch, and nothing else.

#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "data/master/Text.h"
#include "foundation/behaviours/FlickCheaker.h"
#include "platform/ui/Button.h"
#include "scenes/audio/Sound.h"
#include "scenes/shop/ShopScene.h"
#include "scenes/tutorial/TutorialScript.h"
#include "screens/menus/MovePanel.h"
#include "screens/shop/DisplayPanel.h"

using Lang::TextDB;
using Tutorial::Step;

namespace {

class ShopScript : public TutorialScript {
public:
    explicit ShopScript(GameMaster& master)
        : TutorialScript(master),
          ui(master.UIMaster->Object().Get<UIMaster_Shop>()),
          shelf(*ui.DisplayPanel) {}

private:
    void SetUp(Step step) override {
        switch (step) {
            case Step::d0_SH_BuyStandby: return Recommend();
            case Step::d1_SH_BuyItem: return OpenShelf();
            case Step::d2_SH_GoHome: return InviteHome();
            default: return;
        }
    }

    void Update(Step step) override {
        if (step == Step::d1_SH_BuyItem) WatchPurchase();
        if (step == Step::d2_SH_GoHome && HasSelection()) ClearSelection();
    }

    void Recommend() {
        Say({Text(TextDB::Tutorial_d0_SH_BuyStandby)}, [this] {
            ui.TutorialUBlock();
            NextStep(false);
        });
    }

    void OpenShelf() {
        ui.TutorialUBlock();
        ui.blockUI(false);
    }

    void WatchPurchase() {
        if (HasSelection() && shelf.GetSelectShopIndex() != Define::TutorialShopID) RecommendAgain();
        ui.BackFunc_Stop(true);
        if (SuperGameMaster::FindItemStock(Define::TutorialBuyItemID) > 0) NextStep(true);
    }

    void RecommendAgain() {
        ClearSelection();
        shelf.Flicks().stopFlick(true);
        ui.blockUI(true, Color::Clear());
        Say({Text(TextDB::Tutorial_d0_SH_BuyStandby)}, [this] {
            ui.blockUI(false);
            shelf.Flicks().stopFlick(false);
        });
    }

    void InviteHome() {
        Say({Text(TextDB::Tutorial_d2_SH_GoHome)}, [this] {
            ui.TutorialUBlock();
            shelf.Flicks().stopFlick(false);
            LeadOnBy(*ui.MoveUI->InBtn, *ui.MoveCursorUI);
        });
        PlaySound("SE_Buy");
    }

    bool HasSelection() const {
        return shelf.GetSelectShopIndex() != DisplayPanel::NoSelection && !HelpIsOpen();
    }

    void ClearSelection() {
        shelf.unsetCursor();
        shelf.ResetSelectShopIndex();
        shelf.SetInfoPanelData(DisplayPanel::NoSelection);
    }

    UIMaster_Shop& ui;
    DisplayPanel& shelf;
};

}  // namespace

std::unique_ptr<TutorialScript> TutorialScript::ForShop(GameMaster& master) {
    return std::make_unique<ShopScript>(master);
}

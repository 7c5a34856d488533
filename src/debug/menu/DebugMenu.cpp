/*
 * The tab and the press share one test, IdleScene: in each frame it decides whether the tab is
 * shown, and Open asks it again before anything is made. The first press instantiates the tools
 * under the scene's Screens object and keeps their menu panel; while that reference holds, later
 * presses open the same panel.
 */
#include "debug/menu/DebugMenu.h"

#include "data/SuperGameMaster.h"
#include "foundation/scene/Tag.h"
#include "platform/scene/Description.h"
#include "platform/ui/Label.h"
#include "screens/common/ConfilmPanel.h"

namespace {

// Null while a screen is open: closing a tool would unfreeze the scene behind that screen.
UIMaster* IdleScene() {
    // A scene also counts as idle only when nothing is loading, its UI is not blocked and the fade
    // is over. A missing ConfilmUI counts as closed.
    auto* ui = TagExtensions::Find<UIMaster>(Tag::UIMaster);
    if (!ui || SuperGameMaster::nowLoading || ui->Check_blockUI() || !ui->checkFadeComplete()) return nullptr;
    return ui->ConfilmUI && ui->ConfilmUI->Object().ActiveSelf() ? nullptr : ui;
}

}  // namespace

void DebugMenuPanel::Describe(Description<DebugMenuPanel>& d) {
    d.Field("status", &DebugMenuPanel::status);
    d.Operation("Close", &DebugMenuPanel::Close);
}

void DebugMenuPanel::Open() {
    Show([this] { Close(); });
}

void DebugMenuPanel::OnUpdate() {
    // Read from the live record in every frame, so a gift shows here without its button having to
    // report it.
    const SaveDataFormat& record = *SuperGameMaster::saveData;
    status->text =
        fmt::format("{} clover, {} tickets, {} coupons\n{} items, {} keepsakes, {} mails\nLoaded {}{}",
                    record.CloverPoint, record.ticket, record.coupon, record.ItemList.size(),
                    SuperGameMaster::Count_CollectionFlag(0), record.MailList.size(),
                    SuperGameMaster::Get_LoadDeviceTime().Format(),
                    SuperGameMaster::timeError ? " <color=red>(the clock went back)</color>" : "");
}

void DebugMenu::Describe(Description<DebugMenu>& d) {
    d.Field("tab", &DebugMenu::tab);
    d.Field("tools", &DebugMenu::tools);
    d.Operation("Open", &DebugMenu::Open);
}

void DebugMenu::Open() {
    const UIMaster* ui = IdleScene();
    if (!ui) return;
    if (!menu)
        menu =
            tools.Instantiate(ui->Object().FindChild("Screens")).FindInChildren<DebugMenuPanel>(Search::All);
    menu->Open();
}

void DebugMenu::OnUpdate() {
    tab->SetActive(IdleScene() != nullptr);
}

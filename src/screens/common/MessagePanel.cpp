#include "screens/common/MessagePanel.h"

#include "data/SuperGameMaster.h"
#include "platform/input/Input.h"
#include "platform/scene/Description.h"
#include "platform/ui/Button.h"

void MessagePanel::Describe(Description<MessagePanel>& d) {
    d.Field("ScreenButton", &MessagePanel::ScreenButton);
}

void MessagePanel::SetOnClick_Screen(Action action) {
    ScreenButton->onClick.Add(std::move(action));
}

void MessagePanel::BlockTaps(float seconds) {
    tapBlock = true;
    limitTimer = seconds;
    timer = 0;
    ScreenButton->interactable = false;
}

// The loading scene has a dialog but no UIMaster.
void MessagePanel::TakeBackKey() {
    auto* ui = Object().FindInParents<UIMaster>();
    BackFuncFlag = !ui || ui->BackFunc_GetStopFlag();
    if (!BackFuncFlag && SuperGameMaster::NowScene != Scenes::InitScene) ui->BackFunc_Stop(true);
}

void MessagePanel::ReturnBackKey() {
    if (BackFuncFlag || SuperGameMaster::NowScene == Scenes::InitScene) return;
    // The dialog and the bubble can be open together. The last to close gives the key back.
    if (auto* other = UI().Object().FindInChildren<MessagePanel>())
        other->BackFuncFlag = false;
    else
        UI().BackFunc_Stop(false);
}

void MessagePanel::OnUpdate() {
    if (tapBlock) {
        tapBlock = timer <= limitTimer;
        ScreenButton->interactable = !tapBlock;
        timer += Time::Delta();
    } else if (!Covered() && Input::TakeKey(Key::Back)) {
        OnBackKey();
    }
}

/*
 * Controls what the player can touch in a scene. Two image layers do the blocking: BlockUI takes
 * taps in front of the scene, FadeUI in front of everything. Freezing the world is a pair of flags
 * that freezeObject sets for the next loop and freezeAll sets directly. The back key runs whatever
 * is in backActions, and scene changes and saves go on to the GameMaster.
 */
#include "scenes/masters/UIMaster.h"

#include "data/SuperGameMaster.h"
#include "foundation/behaviours/FadeController.h"
#include "platform/input/Input.h"
#include "platform/scene/Description.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "scenes/audio/Sound.h"
#include "scenes/masters/PlaySceneMaster.h"
#include "screens/common/ConfilmPanel.h"
#include "screens/common/HelpPanel.h"

void UIMaster::Describe(Description<UIMaster>& d) {
    d.Field("GameMaster", &UIMaster::GameMaster);
    d.Field("BlockUI", &UIMaster::BlockUI);
    d.Field("FadeUI", &UIMaster::FadeUI);
    d.Field("ConfilmUI", &UIMaster::ConfilmUI);
    d.Field("HelpUI", &UIMaster::HelpUI);
    d.Operation("BackFunc_Call", &UIMaster::BackFunc_Call);
}

void UIMaster::Veil(Color color) {
    freezeObject(true);
    blockUI(true, color);
}

void UIMaster::Unveil() {
    freezeObject(false);
    blockUI(false, Color::Clear());
}

void UIMaster::Leave(Scenes scene, const std::string& sound) {
    changeScene(scene);
    freezeAll(true);
    PlaySound(sound);
}

void UIMaster::freezeAll(bool freeze, bool exclude_ObjFixUpdate) {
    freezeUI(freeze);
    // Written directly, not through pendingFreeze, so the world stops in this frame.
    objectFreeze.update = freeze;
    if (!exclude_ObjFixUpdate) objectFreeze.fixedUpdate = freeze;
}

void UIMaster::blockUI(bool block) {
    // One assignment for both, so that Check_blockUI agrees with what the layer does.
    BlockUI->takesTaps = isBlockUI = block;
}

void UIMaster::blockUI(bool block, Color color) {
    blockUI(block);
    BlockUI->color = color;
}

void UIMaster::blockUI_IgnoreDrags(bool ignore) {
    BlockUI->Object().Get<Button>().dragCancelsClick = ignore;
}

void UIMaster::freezeUI(bool freeze) {
    FadeUI->takesTaps = freeze;
}

void UIMaster::freezeUI(bool freeze, Color color) {
    freezeUI(freeze);
    FadeUI->color = color;
}

void UIMaster::setFadeIn(float time) {
    FadeUI->Object().Get<FadeController>().setFadeIn(time);
}

void UIMaster::setFadeOut(float time) {
    FadeUI->Object().Get<FadeController>().setFadeOut(time);
}

bool UIMaster::checkFadeComplete() const {
    return FadeUI->Object().Get<FadeController>().checkFadeComplete();
}

void UIMaster::changeScene(Scenes scene) {
    GameMaster->ChangeSceneCall(scene);
    // Keeps the back key from asking for a second change while the first is under way. It stays
    // stopped until BackFunc_Stop(false).
    BackFunc_Stop(true);
}

bool UIMaster::OnSave() {
    return GameMaster->OnSave();
}

PlaySceneMaster& UIMaster::SceneMaster() const {
    // Needs a game master that is a PlaySceneMaster.
    return GameMaster->Object().Get<PlaySceneMaster>();
}

void UIMaster::BackFunc() {
    BackFunc_Replace([this] { SceneBack(); });
}

void UIMaster::BackFunc_Replace(Action action) {
    // BackFunc_Set only adds, so without the reset one key press would run the old action as well.
    BackFunc_Reset();
    BackFunc_Set(std::move(action));
}

void UIMaster::BackFunc_Call() {
    if (!stopBackChk) backActions();
}

// While a text is being typed, the key only ends the typing.
void UIMaster::BackUpdate() {
    if (Input::KeyPressed(Key::Back) && !InputField::Current()) BackFunc_Call();
}

void UIMaster::UI_UpdateLoop() {
    // Comes before the isUI_Update test, so a freeze or its release takes effect even while the
    // loop is stopped.
    if (pendingFreeze) objectFreeze = *std::exchange(pendingFreeze, std::nullopt);
    if (isUI_Update) return;
    BackUpdate();
    UI_Update();
}

void UIMaster::UI_FixedUpdateLoop() {
    if (!isUI_Update) UI_FixedUpdate();
}

void UIMaster::UI_Awake() {
    Object().Ui().sizeDelta = SuperGameMaster::Get_UICanvasSize();
}

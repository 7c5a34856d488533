/*
 * Shows one album picture in a slot that PicturePanel reuses as pages turn. The panel calls
 * setIndex first, since that finds the panel and sets the index the other methods rely on, then
 * gives it a name and a thumbnail. Taps and holds go back to the panel with the album index, while
 * gliding is looked up by the slot's place in the pool.
 */
#include "pictures/album/PictureButton.h"

#include <array>

#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "data/save/SaveManager.h"
#include "pictures/album/PicturePanel.h"
#include "platform/core/Journal.h"
#include "platform/scene/Description.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scenes/audio/Sound.h"

void PictureButton::Describe(Description<PictureButton>& d) {
    d.Field("Image", &PictureButton::Image);
    d.Field("DeleteBtn", &PictureButton::DeleteBtn);
    d.Field("NameText", &PictureButton::NameText);
    d.Field("defaultPicture", &PictureButton::defaultPicture);
    d.Field("Fixing", &PictureButton::Fixing);
    d.Field("fixings", &PictureButton::fixings);
    d.Field("onClickCancel", &PictureButton::onClickCancel);
    d.Operation("OnClick", &PictureButton::OnClick);
    d.Operation("HoldButton", &PictureButton::HoldButton);
}

void PictureButton::setIndex(int albumIndex, int placeInPool) {
    index = albumIndex;
    poolIndex = placeInPool;
    PicturePanelUI = Object().FindInParents<PicturePanel>();
    // An unused slot has a negative index, for which FileName would throw.
    if (index >= 0) PasteIn();
}

// The slant and the fixing go by the file's name, so that a picture keeps them wherever it is moved.
void PictureButton::PasteIn() {
    constexpr std::array Slants{-1.6f, -0.9f, 0.7f, 1.5f, -0.4f};
    const std::size_t whim = std::hash<std::string>()(FileName());
    // The remainder picks the fixing and the quotient the slant, so the two vary separately. With
    // 4 fixings, a whim of 27 gives fixing 3, then 27 / 4 = 6 and slant 6 % 5 = 1, which is -0.9.
    // There must be at least one fixing.
    Fixing->sprite = fixings[whim % fixings.size()];
    Fixing->Object().Parent()->rotation = Slants[whim / fixings.size() % Slants.size()];
}

const std::string& PictureButton::FileName() const {
    return SuperGameMaster::saveMgr->album_Path.at(index);
}

void PictureButton::setName() {
    if (Define::SHOW_PICTURE_NAME) NameText->text = FileName();
}

void PictureButton::CngImage(const Sprite& image) {
    // Otherwise leafing through the album would leave every picture decoded.
    if (Image->sprite && Image->sprite != defaultPicture) Image->sprite.texture->Unload();
    Image->sprite = image ? image : defaultPicture;
    if (!image) StartRoutine(GetPictureTexture());
}

// Reads index afresh each frame, so it must be stopped before the slot is given another picture,
// as PicturePanel::TurnTo does.
Routine PictureButton::GetPictureTexture() {
    while (!PicturePanelUI->GetTexture_forIndex(index)) co_await NextFrame();
    Image->sprite = PicturePanelUI->GetTexture_forIndex(index);
    Journal::Info("{}：コルーチン終了", index);
}

void PictureButton::SetDeleteButton(bool flag) {
    DeleteBtn->SetActive(flag);
    Image->color = flag ? Color::Grey(0.7f) : Color::White();
}

void PictureButton::OnClick() {
    // The exchange comes first, so the flag is used up by this click even if the picture is also
    // moving.
    if (std::exchange(onClickCancel, false) || IsMoving()) return;
    PicturePanelUI->SetPanelData(index, Vec2(Object().LocalPosition()));
}

void PictureButton::HoldButton() {
    // A slow swipe that began on a picture is no hold.
    if (PicturePanelUI->IsSwiped()) return;
    PicturePanelUI->Move_Start(index);
    PlaySound("SE_Cursor");
}

bool PictureButton::IsMoving() const {
    if (!PicturePanelUI) return false;
    const Vec2 offset = PicturePanelUI->getOffestPos(poolIndex);
    // Up to one unit from home on both axes counts as having arrived.
    return std::abs(offset.x) > 1 || std::abs(offset.y) > 1;
}

/*
 * Fills the book with one button for each listed entry and replaces the whole set when the tab
 * changes. A button keeps just an id and whether it was found. A tap goes back to the view, which
 * adds nowShowType, because an id means something only within its own tab.
 */
#include "screens/records/CollectionScrollView.h"

#include "platform/scene/Description.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "scenes/audio/Sound.h"
#include "screens/records/DetailPanel.h"

using Collection::ShowType;

void CollectionScrollView::Describe(Description<CollectionScrollView>& d) {
    d.Field("DetailUI", &CollectionScrollView::DetailUI);
    d.Field("CollectBtn", &CollectionScrollView::CollectBtn);
    d.Field("SpecialtyBtn", &CollectionScrollView::SpecialtyBtn);
    d.Field("btnPref", &CollectionScrollView::btnPref);
    d.Field("contentsList", &CollectionScrollView::contentsList);
    d.Field("promoFrame", &CollectionScrollView::promoFrame);
    d.Operation("PushCngBtn", &CollectionScrollView::PushCngBtn);
}

void CollectionScrollView::CreateButton(ShowType showType) {
    DellButton();
    nowShowType = showType;
    for (const Collection::Entry& entry : Collection::List(showType)) AddEntry(entry);
    // The button of the tab on show is disabled: with Collect open, only SpecialtyBtn can be
    // pushed.
    CollectBtn->interactable = showType != ShowType::Collect;
    SpecialtyBtn->interactable = showType != ShowType::Specialty;
}

void CollectionScrollView::DellButton() {
    // They last until the end of the frame, and must not be laid out among the new ones.
    for (SceneObject* entry : contentsList->Children()) entry->SetActive(false);
    contentsList->DestroyChildren();
}

void CollectionScrollView::AddEntry(const Collection::Entry& entry) {
    auto& button = btnPref.Instantiate<CollectionButton>(contentsList);
    // OnClick goes through this reference, so it has to be set before the button can be tapped.
    button.MainScrollView = this;
    button.SetData(entry.id, entry.found);
    if (entry.found) button.CngImage(entry.img);
    if (entry.Seasonal()) button.Object().Get<Image>().sprite = promoFrame;
}

void CollectionScrollView::PushCngBtn(ShowType type) {
    CreateButton(type);
    // The new tab may be shorter than the old one, so it does not inherit the scroll position.
    contentsList->GetInParents<ScrollView>().ScrollToTop();
    PlaySound("SE_Cursor");
}

void CollectionScrollView::OpenInfoWindow(int id) {
    DetailUI->OpenPanel(id, nowShowType);
    PlaySound("SE_Cursor");
}

void CollectionButton::Describe(Description<CollectionButton>& d) {
    d.Field("ItemImage", &CollectionButton::ItemImage);
    d.Field("Blank", &CollectionButton::Blank);
    d.Operation("OnClick", &CollectionButton::OnClick);
}

void CollectionButton::OnClick() {
    // A blank neither opens the window nor makes a sound.
    if (!showFlag) return;
    MainScrollView->OpenInfoWindow(collectId);
    // OpenInfoWindow has just asked for SE_Cursor. This request comes later in the same frame, so
    // it is the one heard.
    PlaySound("SE_Enter");
}

void CollectionButton::SetData(int id, bool found) {
    collectId = id;
    showFlag = found;
    Blank->SetActive(!found);
    Object().Get<Button>().feedback = found;
}

void CollectionButton::CngImage(const Sprite& image) {
    ItemImage->SetActive(true);
    ItemImage->Object().Ui().SetExtent({72, 72});
    ItemImage->sprite = image;
}

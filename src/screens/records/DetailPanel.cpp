/*
 * Looks the tapped entry up again by id and tab, shows its texts and picture, and opens over the
 * scene.
 */
#include "screens/records/DetailPanel.h"

#include "platform/scene/Description.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

void DetailPanel::Describe(Description<DetailPanel>& d) {
    d.Field("DetailNameText", &DetailPanel::DetailNameText);
    d.Field("DetailImage", &DetailPanel::DetailImage);
    d.Field("DetailPlaceText", &DetailPanel::DetailPlaceText);
    d.Field("DetailInfoText", &DetailPanel::DetailInfoText);
    d.Operation("PushCloseButton", &DetailPanel::PushCloseButton);
}

void DetailPanel::OpenPanel(int id, Collection::ShowType showType) {
    const std::optional<Collection::Entry> entry = Collection::Find(id, showType);
    // With no such entry the window stays closed and its old contents stay untouched.
    if (!entry) return;
    DetailNameText->text = entry->name;
    DetailImage->sprite = entry->img;
    DetailPlaceText->text = entry->place;
    DetailInfoText->text = entry->info;
    OpenOverScene("SE_Enter");
    BackFunc();
}

void DetailPanel::PushCloseButton() {
    CloseOverScene();
}

void DetailPanel::BackFunc() {
    // The back action takes the same way out as the close button.
    UI().BackFunc_Replace([this] { PushCloseButton(); });
}

/*
 * Fills one entry of the item list and reports a tap on it. ItemScrollView creates the entry and
 * passes in its id, picture, texts and stock. A tap hands the stored id to the ItemScrollView
 * among the parents, which closes and answers whoever opened it.
 */
#include "screens/items/ItemButton.h"

#include "data/SuperGameMaster.h"
#include "platform/scene/Description.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "screens/items/ItemScrollView.h"

void ItemButton::Describe(Description<ItemButton>& d) {
    d.Field("ItemImage", &ItemButton::ItemImage);
    d.Field("ItemBackImage", &ItemButton::ItemBackImage);
    d.Field("ItemNameText", &ItemButton::ItemNameText);
    d.Field("ItemInfoText", &ItemButton::ItemInfoText);
    d.Field("ItemStockText", &ItemButton::ItemStockText);
    d.Field("CheckImage", &ItemButton::CheckImage);
    d.Operation("PushItemButton", &ItemButton::PushItemButton);
}

void ItemButton::PushItemButton() {
    // Closing deletes the list's entries, this one included, so nothing after the call touches a
    // member. The save comes second to include what the caller changed on being answered.
    Object().GetInParents<ItemScrollView>().CloseScrollView(itemId);
    SuperGameMaster::SaveData();
}

void ItemButton::setItemId(int id, Item::Type type) {
    itemId = id;
    itemType = type;
}

void ItemButton::CngItemName(const std::string& nameStr) {
    ItemNameText->text = nameStr;
}

void ItemButton::CngItemInfo(const std::string& infoStr) {
    ItemInfoText->text = infoStr;
}

// The label carries the picture of its tag, which goes with it.
void ItemButton::CngStockNum(int stockNum) {
    ItemStockText->SetActive(stockNum != NoStock);
    // -2 gives an empty text, -1 a dash, and 0 is still written as "0".
    ItemStockText->text = stockNum == NoStock        ? ""
                          : stockNum == UnknownStock ? "-"
                                                     : std::to_string(stockNum);
}

void ItemButton::CngImage(const Sprite& itemImg) {
    ItemImage->sprite = itemImg;
    // Without a sprite both the picture and its background are hidden.
    for (Image* image : {ItemImage.Get(), ItemBackImage.Get()}) image->SetActive(static_cast<bool>(itemImg));
}

void ItemButton::SetCheckImage(bool flag) {
    CheckImage->SetActive(flag);
}

void ItemButton::Fade(Color color) {
    Object().Get<Image>().color = ItemBackImage->color = ItemImage->color = color;
}

/*
 * Fills one place of the shelf from a row of the shop table and the item that row points to, then
 * settles between a price and the sold-out mark. DisplayPanel reuses the same buttons for every
 * page, so Display has to overwrite what the last goods left behind. A tap goes up to the panel
 * with the row's index and the button's position.
 */
#include "screens/shop/DisplayItemButton.h"

#include "data/SuperGameMaster.h"
#include "data/master/ScriptableDataBase.h"
#include "foundation/behaviours/NumObjCreater.h"
#include "platform/scene/Description.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "screens/common/LangImageModule.h"
#include "screens/shop/DisplayPanel.h"

void DisplayItemButton::Describe(Description<DisplayItemButton>& d) {
    d.Field("DisplayNameText", &DisplayItemButton::DisplayNameText);
    d.Field("DisplayImage", &DisplayItemButton::DisplayImage);
    d.Field("PriceNumBase", &DisplayItemButton::PriceNumBase);
    d.Field("SoldOutImage", &DisplayItemButton::SoldOutImage);
    d.Field("Cmp_NumObjCreater", &DisplayItemButton::Cmp_NumObjCreater);
    d.Operation("OnClick", &DisplayItemButton::OnClick);
}

void DisplayItemButton::Init() {
    LangImageModule::SetSpritesIn(Object());
}

void DisplayItemButton::OnClick() {
    Object().GetInParents<DisplayPanel>().SetInfoPanelData(shopIndex, Object().LocalPosition());
}

void DisplayItemButton::Display(int index) {
    const ScriptableDataBase& tables = *SuperGameMaster::sDataBase;
    const ShopDataFormat row = tables.get_ShopDB(index);
    // A row whose item id is not found shows a default item instead of failing.
    const ItemDataFormat item = tables.get_ItemDB_forId(row.itemId).value_or(ItemDataFormat{});
    setShopIndex(index);
    CngDisplayName(item.name);
    CngDisplayImage(item.img, row.fixY);

    // Goods that are not used up are sold once, so holding one marks them sold out.
    const bool soldOut = !item.spend && SuperGameMaster::FindGetItem(row.itemId);
    SetSoldOut(soldOut);
    if (soldOut)
        NumDelete();
    else
        CngPriceNum(item.price);
}

void DisplayItemButton::CngDisplayName(const std::string& name) {
    DisplayNameText->text = name;
}

// Moves the picture by the difference from the last offset, which its position already contains:
// after 10, a fixY of 4 moves it by -6, and a second 4 by nothing.
void DisplayItemButton::CngDisplayImage(const Sprite& image, int fixY) {
    DisplayImage->Object().Ui().anchoredPosition.y +=
        static_cast<float>(fixY - std::exchange(ImagefixY, fixY));
    DisplayImage->sprite = image;
}

void DisplayItemButton::CngBackImage(const Sprite& image) {
    Object().Get<Image>().sprite = image;
}

void DisplayItemButton::CngPriceNum(int price) {
    PriceNumBase->SetActive(true);
    Cmp_NumObjCreater->createNumObj(price);
}

void DisplayItemButton::NumDelete() {
    PriceNumBase->SetActive(false);
}

void DisplayItemButton::SetSoldOut(bool soldOut) {
    SoldOutImage->SetActive(soldOut);
}

// One entry of the item list.
#pragma once

#include <string>

#include "data/master/Enums.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/Component.h"

class Image;
class Label;

class ItemButton : public Component {
public:
    // In place of a number: an empty label, and a dash.
    static constexpr int NoStock = -2;
    static constexpr int UnknownStock = -1;

    static void Describe(Description<ItemButton>& d);

    void PushItemButton();

    void setItemId(int id, Item::Type type);
    void CngItemName(const std::string& nameStr);
    void CngItemInfo(const std::string& infoStr);
    void CngStockNum(int stockNum);
    void CngImage(const Sprite& itemImg);
    void SetCheckImage(bool flag);
    void Fade(Color color);

    Item::Type itemType = Item::Type::NONE;

private:
    Ref<Image> ItemImage, ItemBackImage;
    // A specialty's entry has neither name nor info.
    Ref<Label> ItemNameText, ItemInfoText, ItemStockText;
    Ref<SceneObject> CheckImage;
    int itemId = 0;
};

// One place on the shop's shelf. It is filled anew at every page turn.
#pragma once

#include <string>

#include "platform/graphics/Sprite.h"
#include "platform/scene/Component.h"

class Image;
class Label;
class NumObjCreater;

class DisplayItemButton : public Component {
public:
    static void Describe(Description<DisplayItemButton>& d);

    void Init();
    void OnClick();

    // Everything that follows from the shop's row and from what the player holds.
    void Display(int index);
    void setShopIndex(int index) { shopIndex = index; }
    void CngDisplayName(const std::string& name);
    void setitemInfo(const std::string& info) { CngDisplayName(info); }
    // The picture stands `fixY` above its place in the layout.
    void CngDisplayImage(const Sprite& image, int fixY);
    void CngBackImage(const Sprite& image);
    void CngPriceNum(int price);
    // Hides the price. Its digits are kept for the next goods that stand here.
    void NumDelete();
    void SetSoldOut(bool soldOut);

    int shopIndex = -1;

private:
    Ref<Label> DisplayNameText;
    Ref<Image> DisplayImage;
    Ref<SceneObject> PriceNumBase, SoldOutImage;
    Ref<NumObjCreater> Cmp_NumObjCreater;
    int ImagefixY = 0;
};

// The bag or the desk of the packing screen, and their slots.
#pragma once

#include <string>
#include <vector>

#include "data/master/Enums.h"
#include "platform/graphics/Sprite.h"
#include "screens/common/ScreenPanel.h"

class BagDeskPanels;
class BagPanelButton;
class Button;
class Image;
class ItemScrollView;
class Label;

class BagPanel : public ScreenPanel {
public:
    static constexpr int EmptySlot = -1;

    static void Describe(Description<BagPanel>& d);

    // Takes the working copy from the record and shows it.
    void Enable();
    void SaveBagList();
    void SetPanelButton();

    void OpenBagScrollView(Item::Type itemType, int btnId);
    // The item list's answer. The kind NONE means that it was cancelled, and _ElmMax that the slot's item was
    // taken out.
    void CloseBagScrollView1Result(Item::Type itemType, int btnId, int itemId);
    std::vector<int> Get_tmpItemListAll() const;

    // The bag's action: declares the packing complete, which locks the slots, or takes that back.
    void PushComplete();
    void ChangeBtnEnable(bool isStandby);
    // The desk's action: asks, and clears it.
    void PushReset();
    void DeskReset();
    void ResetBtnEnableCheck();

    // The button that switches between bag and desk, and the flicks that do the same.
    void ActivateChangeButton();
    void DeactivateChangeButton();
    void EnableChangeAction();
    void DisableChangeAction();

    BagDeskPanels& Packing() const;

    Ref<ItemScrollView> ItemView;
    Ref<Button> ChangeButton, ActionBtn, CloseBtn;
    // The item id in each slot while the screen is open.
    std::vector<int> tmpBagList;

private:
    void ShowSlot(int index);
    void SetStandby(bool standby);

    std::vector<Ref<BagPanelButton>> BagButton;
    Sprite DefaultSplite;
    bool DeskPanel = false;
    // The bag's only. The tutorial enables it once the right things are packed.
    Ref<Image> BagCompleteCursor;
};

class BagPanelButton : public Component {
public:
    static void Describe(Description<BagPanelButton>& d);

    void PushPanelButton();
    void CngItemImage(const Sprite& itemImg);
    void CngItemName(const std::string& itemStr);
    void SetLocked(bool locked);

private:
    Ref<Image> ItemImage;
    Ref<Label> ItemName;
    Item::Type itemType = Item::Type::LunchBox;
    int btnId = 0;
};

// The one window that lists what the player holds: to look at, to choose a present for a visitor from, or to
// fill a slot of the bag or the desk.
#pragma once

#include <optional>
#include <vector>

#include "data/master/Enums.h"
#include "platform/scene/Template.h"
#include "screens/common/ScreenPanel.h"

class Button;
class ItemButton;
class Label;
class ScrollView;
struct ItemDataFormat;

class ItemScrollView : public ScreenPanel {
public:
    enum class Mode { NONE = -1, View, Present, Equip };
    // The two answers that are no item's id.
    static constexpr int Cancelled = -1;
    static constexpr int TakeOut = -2;

    static void Describe(Description<ItemScrollView>& d);

    // For Present the caller carries a CharaTable and the id is the friend's; for Equip it carries a BagPanel
    // and the id is the slot's. What is left out keeps its last value.
    void OpenScrollView(SceneObject& callObj, Mode mode, std::optional<int> id = {},
                        std::optional<Item::Type> itemType = {});
    void OpenScrollView();
    // Closes and answers the caller.
    void CloseScrollView(int selectItemId);
    void BackFunc();

    // NONE stands for every kind.
    void CreateButton(Item::Type itemType = Item::Type::NONE);
    void DeleteButtonAll();
    // A press on a tab.
    void MaskItemType(int btnTypeId);
    // Shows one kind. With `fixFlag` the tabs offer no other.
    void MaskItemType(Item::Type type, bool fixFlag);

    // A frame later, when its entries are laid out, brings a list that is scrolled past an end back to it.
    void TrimScrollRectPosition(ScrollView* sr);
    void TrimSpecialScrollViewPosition() { TrimScrollRectPosition(spe_ScrollView); }

private:
    void OnEnable() override;

    std::vector<int> PlacedItems() const;
    void ListItem(const ItemDataFormat& item, int timesPlaced);
    ItemButton& AddEntry(const ItemDataFormat& item);
    void ShowTabs(bool fixFlag);
    void CheckEmpty();
    void AnswerSlot(int selectItemId);

    Template btnPref, spe_btnPref;
    Ref<ScrollView> scrollView, spe_ScrollView;
    Ref<SceneObject> contentsList, spe_contentsList;
    // By Item::Type.
    std::vector<Ref<Button>> TabButtons;
    Ref<Label> NonItemText;
    bool isLangOK = false;

    Ref<SceneObject> CallObj;
    Mode listMode = Mode::NONE;
    int setId = 0;
    Item::Type setItemType = Item::Type::LunchBox;
    std::vector<Ref<ItemButton>> normalBtnList, specialtyBtnList;
};

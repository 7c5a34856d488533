// The shop's shelf, four goods to a page. A tap selects one and a second tap buys it. The neighbouring pages
// stand ready on either side, so that a drag shows them.
#pragma once

#include <vector>

#include "data/rules/Shop.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/Template.h"
#include "screens/common/ScreenPanel.h"

class BtnHoldChecker;
class CanvasGroup;
class DisplayItemButton;
class FlickCheaker;
class Image;
class InfoPanel;
struct ItemDataFormat;

class DisplayPanel : public ScreenPanel {
public:
    static constexpr int NoSelection = -1;

    static void Describe(Description<DisplayPanel>& d);

    void Init();
    void PanelUpDate();
    void CreateItemButton();

    // A tap on the goods at that place of the shelf. NoSelection clears the cursor and the description.
    void SetInfoPanelData(int shopIndex, Vec3 pos = {});
    void BuyItem();
    int GetSelectShopIndex() const { return selectShopIndex; }
    void ResetSelectShopIndex() { selectShopIndex = NoSelection; }
    void setCursor(Vec3 pos, float alpha = 1);
    void unsetCursor();

    void PushPrev() { TurnPage(-1); }
    void PushNext() { TurnPage(1); }
    // For the paging buttons: neither acts while the other is held, and the press is no flick.
    void PushPrev_CancelHold();
    void PushNext_CancelHold();

    FlickCheaker& Flicks() const;

private:
    void BuildPool();
    void FitTallScreen();
    void TurnPage(int step);
    void ShowPage();
    void OnWheel(Vec2 notches);
    bool Sliding() const;

    void Offer(const ItemDataFormat& item);
    void MarkSoldOut();
    Action Announce(Shop::Extra extra);
    void AnnounceTicket();
    void ExplainTools();

    Template btnPref, AddConfirm_pref;
    Ref<BtnHoldChecker> PrevBtn, NextBtn;
    Ref<::InfoPanel> InfoPanel;
    Ref<CanvasGroup> DisplayCursorImage;
    // Behind the current page, and behind its two neighbours.
    std::vector<Ref<Image>> PatternImage;
    std::vector<Sprite> PatternSprite, ItemBackSprite;

    // The previous, the current and the next page.
    std::vector<Ref<DisplayItemButton>> btnPool;
    int nowPage = 0;
    int selectShopIndex = NoSelection;
    int shopItemMax = 0;
    // How far the shelf stands from its place.
    float flickMove = 0;
};

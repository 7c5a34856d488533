// The choice after a coloured ball. It cannot be left without a reward: a prize, or clover when the player
// has no room for any.
#pragma once

#include <string>

#include "platform/scene/Template.h"
#include "screens/common/ScreenPanel.h"
#include "screens/raffle/Prizes.h"

class Image;
class Label;

class PrizeScrollView : public ScreenPanel {
public:
    static void Describe(Description<PrizeScrollView>& d);

    void OpenScrollView(Prize::Rank setRank);
    void CreateButton(Prize::Rank createRank);
    // Asks whether to take it.
    void SelectPrize(int prizeId);
    void GetPrize();
    // Ends the roll.
    void CloseScrollView();
    void DeleteButtonAll() { contentsList->DestroyChildren(); }

private:
    void AddEntry(const Prize::Offer& offer);
    void PayCloverInstead(int clover);
    void SettleRoll();

    Template btnPref;
    Ref<SceneObject> contentsList, CloseButton;
    int selectPrizeId = 0;
};

// One prize of the choice.
class PrizeButton : public Component {
public:
    static void Describe(Description<PrizeButton>& d);

    void PushPrizeButton() { PrizeScrollViewUI->SelectPrize(prizeId); }
    void setPrizeId(int id) { prizeId = id; }
    void CngPrizeName(const std::string& nameStr);
    void CngImage(const Sprite& itemImg);
    // How many it gives, and how many the player has.
    void CngStockNum(int stockNum);
    void CngHaveItemStock(int stockNum);

    Ref<PrizeScrollView> PrizeScrollViewUI;

private:
    Ref<Image> PrizeImage;
    Ref<Label> PrizeNameText, PrizeStockText, PrizeHaveStockText;
    int prizeId = 0;
};

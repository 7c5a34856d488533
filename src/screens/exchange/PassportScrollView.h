// The seasonal exchange: the running season's offers, which coupons buy.
#pragma once

#include <string>

#include "platform/graphics/Sprite.h"
#include "platform/scene/Template.h"
#include "screens/common/ScreenPanel.h"

class Image;
class Label;
class PassportInfoPanel;

class PassportScrollView : public ScreenPanel {
public:
    static void Describe(Description<PassportScrollView>& d);

    // Outside a season it only says so, and leads back.
    void Init();
    void CreateButton();
    // Buys the offer without a question.
    void Exchange(int id);
    void ShowInfo(int id);
    void CloseInfo();
    void BackFunc();

private:
    void GiveFirstCoupons();

    Ref<PassportInfoPanel> InfoUI;
    // Behind the info window, to close it.
    Ref<SceneObject> ScreenBtn;
    Template btnPref, AddConfirm_pref;
    Ref<SceneObject> contentsList;
};

// One offer of the list.
class PassportButton : public Component {
public:
    static void Describe(Description<PassportButton>& d);

    void SetScrollView(PassportScrollView& list);
    void SetId(int offerId) { id = offerId; }
    void CngTitleText(const std::string& titleStr);
    void CngCouponText(int price);
    void CngImage(const Sprite& itemImg);
    void CngInfo(const std::string& str) { infoStr = str; }

    void Push_Info() { mainScrollView->ShowInfo(id); }
    void Push_Exchenge() { mainScrollView->Exchange(id); }

private:
    Ref<PassportScrollView> mainScrollView;
    int id = 0;
    Ref<Label> title, coupon;
    Ref<Image> image;
    std::string infoStr;
};

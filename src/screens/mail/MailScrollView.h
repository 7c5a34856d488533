// The mailbox: lists the record's mails and hands out what they carry. A gift is taken with one tap, a
// leaflet and a promotion ask first, and anything else is a letter that opens in the MailWindow.
#pragma once

#include <string>

#include "data/save/MailEventFormat.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/Template.h"
#include "screens/common/ScreenPanel.h"

class Button;
class Image;
class Label;
class MailButton;
class MailWindow;
class Post;
class ScrollView;

class MailScrollView : public ScreenPanel {
public:
    static void Describe(Description<MailScrollView>& d);

    void Enable();
    void Disable();
    // Whether a mail is unopened. The garden's sign and the accept-all button follow it.
    bool CheckNewMail();
    void CheckNoMail();

    void PushMailEvt(int mailId, Mail::EvtId mailEvtId);
    void PushAcceptAll();
    // Posts a random mail of the table, for a debug button.
    void NewMailEvent();

    // Grants the mail at that place in the record, unless it has been opened before.
    static void GetItem(int index);

    // The list rests while the mail window is open.
    void OpenMailEvt(int mailId);
    void CloseMailEvt();
    void DeleteMailButton(int mailId);
    void DeleteMailButtonAll();

    // A path that names no picture shows nothing.
    void ShowPromotionAds(const std::string& path);
    void ClosePromotionAds();

    // The downloaded notice: its icon, the answer to the icon's question, a tap on its picture and one
    // beside.
    void OnClickAdFlog();
    void OnClick_Yes();
    void OnClickAdPanel();
    void OnClickremoteAdBlockPanel();

    void BackFunc();
    void BackFunc_PromoAds();
    void BackFunc_Clear() { UI().BackFunc_Reset(); }

private:
    void OnCreate() override;
    void OnUpdate() override;

    void ShowGardenControls(bool show);
    void CreateButtons();
    void FillEntry(MailButton& entry, const MailEventFormat& mail) const;
    void ShowReward(MailButton& entry, const MailEventFormat& mail) const;

    void ShowInterStitial(const MailEventFormat& leaflet);
    void AcceptLeaflet(int mailId);
    void OfferPromotion(const MailEventFormat& mail);
    void Discard(int mailId);
    void ShowNotice(bool show);

    // Hidden while the mailbox is open.
    Ref<SceneObject> _CloverPanel, _SubMenuPanel, _MovePanel;
    Ref<Post> PostObj;

    Template entryPref;
    Ref<ScrollView> list;
    Ref<SceneObject> contentsList;
    Ref<Button> AllAcceptBtn;
    Ref<Label> NonMailText, debugText;
    Ref<MailWindow> mailWindow;
    Ref<SceneObject> blockPanel;

    Sprite cloverImg, ticketImg, fourCloverImg, leafletImg, couponImg;
    Template ticketContents, couponContents;
    Ref<SceneObject> PromoWindow;
    Ref<Image> PromoImage;

    Ref<SceneObject> AdFlog, blockPanel2;
    Ref<Image> RemoteAdImage;
};

// One entry of the mailbox: the mail's title, who sent it and what it carries.
#pragma once

#include <string>

#include "data/save/MailEventFormat.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/Component.h"

class Image;
class Label;
class MailScrollView;
class NumObjCreater;

class MailButton : public Component {
public:
    static void Describe(Description<MailButton>& d);

    // A tap on the entry, and one on its button.
    void OnClick();
    void OnPushButton() { OnClick(); }

    void setId(int id) { mailId = id; }
    void SetMailEvtId(Mail::EvtId kind);
    void CngTitleName(const std::string& text);
    void CngbuttonString(const std::string& text);
    // No sprite hides the picture.
    void CngSenderImage(const Sprite& sprite);
    void CngItemImage(const Sprite& sprite);
    // The reward, with or without an amount. It closes up to the left when there is no sender, so that comes
    // first.
    void SetImageAndNum(int val, const Sprite& sprite);
    void SetImage(const Sprite& sprite);
    void DeleteButton() { Object().Destroy(); }

    Ref<MailScrollView> mailScrollView;
    int mailId = 0;

private:
    Mail::EvtId mailEvtId = Mail::EvtId::NONE;
    Ref<Label> MailTitleText;
    Ref<Image> MailSenderImage, MailItemImage, MailCloverImage;
    Ref<NumObjCreater> CloverNumBase;
    Ref<SceneObject> AcceptButton;
};

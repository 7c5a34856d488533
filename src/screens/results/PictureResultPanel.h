// The page of one postcard that has arrived: keep it in the album, share it, or leave.
#pragma once

#include "platform/core/DateTime.h"
#include "platform/graphics/Sprite.h"
#include "screens/common/ScreenPanel.h"

class FlickCheaker;
class Image;
class Label;
class ResultPanel;

class PictureResultPanel : public ScreenPanel {
public:
    static void Describe(Description<PictureResultPanel>& d);

    void CreateResult(int _evtId, DateTime _dateTime, const Sprite& _socialImg);
    void PushClose();
    // With the album full, offers to go there and make room.
    void PushSave();
    void PushSocial();

    Ref<ResultPanel> Controller;
    // The active Picture event.
    int evtId = 0;

private:
    void Keep();
    void OfferAlbum();
    FlickCheaker& Flicks() const;

    Sprite tex;
    DateTime evtDate;
    Ref<Image> PictureImage, SocialBtn;
    Ref<Label> DateText;
};

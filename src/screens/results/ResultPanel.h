// Tells the player what happened while they were away, one result at a time: the frog's return, its
// postcards, its departure, its drifting, a friend's visit. Showing a result is what applies it, and is saved
// at once. Each begins with a message; a return and the postcards go on to pages that lie side by side on a
// strip.
#pragma once

#include <string>
#include <vector>

#include "platform/graphics/Sprite.h"
#include "platform/scene/Template.h"
#include "screens/common/ScreenPanel.h"

class CloverPanel;
class FlickCheaker;
class Image;
class Label;
class MailScrollView;
class PartPanel;
struct EventTimerFormat;

class ResultPanel : public ScreenPanel {
public:
    enum class ResultMode { NONE = -1, GoTravel, Drift, BackTravel, Picture, Friend, Return };
    enum class LabelColor { NONE = -1, Red_Travel, Yellow_Friend, Blue_Result, Green_Picture };
    enum class SocialSprite { NONE = -1, Android, iOS };

    static void Describe(Description<ResultPanel>& d);

    // Shows the next result, or gives the garden back when there is none.
    void CheckTravelEvent();
    // A tap on the message.
    void PushInfo();
    // These ask before leaving the pages.
    void CheckExit_TravelResult();
    void CheckExit_PictureResult();

    // In each frame in which the panel is shown: the strip follows a drag, and settles.
    void PanelUpDate();
    void PushNext();
    void PushPrev();
    // Each takes the id of the page's event. The result closes with its last page.
    void DeleteTravelResultPanel(int _evtId);
    void DeletePictureResultPanel(int _evtId);
    // Forgets a postcard that has arrived, if it is still there.
    static void DeletePictureEvt(int _evtId);

    Ref<FlickCheaker> S_FlickChecker;
    Ref<CloverPanel> CloverUI;

private:
    static constexpr int pageWidth = 768;
    // A drag moves the strip by its length over flickMoveAttract; let go, the offset is divided by
    // flickMoveVector in each frame.
    static constexpr float flickMoveMax = 384, flickMoveVector = 1.1f, flickMoveAttract = 2;

    ResultMode NextResult() const;
    bool FriendComeCheck() const;
    void EndChain();

    void OpenView(ResultMode mode);
    void CloseView();
    void HidePages();
    void ShowInfo(LabelColor color, const std::string& text);

    void LoadResult();
    void LoadTrip(const EventTimerFormat& trip);
    void LoadPicture();
    void LoadMessage();
    void LoadVisit();

    void ResetStrip();
    void PlaceStrip();
    SceneObject& Strip() const;
    SceneObject& AddPage(const Template& pattern);
    // Returns the page that takes its place, if any.
    SceneObject* RemovePage(SceneObject& page);
    void TurnPage(int step);
    void ShowPageButtons();
    void DeleteImage();

    void BackFunc();
    void BackFunc_Travel();
    void BackFunc_Picture();

    // The result being shown, or the last one.
    ResultMode MODE = ResultMode::NONE;

    Ref<SceneObject> InfoButton;
    Ref<Label> InfoButtonText;
    Ref<Image> InfoButtonImage;
    std::vector<Sprite> LabelSprites;
    // A return has two messages.
    int InfoButtonPage = 0;

    Ref<SceneObject> TravelPanel, PicturePanel;
    Template TravelResultPref, PictureResultPref;
    std::vector<Sprite> SocialImg;
    Ref<SceneObject> PrevBtn, NextBtn;
    Ref<PartPanel> pageCounter;
    int nowPage = 0, pageMax = 0;
    // The strip's offset from nowPage.
    float flickMove = 0;

    Ref<MailScrollView> MailUI;
    Ref<SceneObject> BackBlockUI;
};

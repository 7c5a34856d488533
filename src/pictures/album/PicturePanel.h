// The album, six pictures to a page. Pictures are viewed, shared, thrown away, and moved by holding them;
// more pages cost clover. When a postcard has found the album full, it opens in delete mode and files the
// postcard as soon as there is room.
//
// Only three pages of slots exist: the one in view and its neighbours. Turning a page refills them.
#pragma once

#include <array>
#include <optional>
#include <set>
#include <vector>

#include "foundation/time/Timer.h"
#include "platform/core/DateTime.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/Template.h"
#include "screens/common/ScreenPanel.h"

class BtnHoldChecker;
class Button;
class FlickCheaker;
class Image;
class Label;
class PartPanel;
class PictureButton;
class PictureViewPanel;
class TouchListener;

class PicturePanel : public ScreenPanel {
public:
    static constexpr int pageItemMax = 6;

    static void Describe(Description<PicturePanel>& d);

    // Opens the album once its first pictures are there; the rest load behind it.
    Routine Loading();
    void Proc();
    // Stops the loading. A postcard that is still pending goes on waiting at home.
    void BackMain();

    // Around a dialog or the full-size view.
    void TakeInput();
    void GiveInputBack();

    void PushPrev();
    void PushNext();
    void PushPrev_CancelHold();
    void PushNext_CancelHold();
    // The page is too far from its place for a touch to be meant for a picture.
    bool IsSwiped() const;

    // A tap on a picture, whose slot is at `pos`.
    void SetPanelData(int selectCursorIndex, Vec2 pos);
    int SelectIndex() const { return selectIndex; }
    // Empty until it is loaded.
    Sprite GetTexture_forIndex(int idx) const;
    Vec2 getOffestPos(int poolIndex) const { return btnPool.at(poolIndex).offset; }

    void PushDeleteButton();
    void SimpleDeleteItem(int index);
    void Push_AddPage();
    void PushSocial();
    void Move_Start(int idx);

private:
    static constexpr int column = 2, raw = 3;
    static constexpr int PoolSize = 3 * pageItemMax;
    static constexpr float pageWidth = 768;

    struct Slot {
        Ref<PictureButton> button;
        // From its home, while it glides.
        Vec2 offset{};
    };

    struct Drag {
        int moveIdx;
        int moveTouchId;
        // The slot that the picture left: outside the pool once it has been carried two pages away.
        int movePoolIdx;
        // The slot under the finger.
        int moveTgtPoolIdx;
        // Seconds that the finger has been beyond a side of the page.
        float movePageTimer = 0;
    };

    static int PictureCount();
    static int GetTotalPageCount();

    // Opening and the slots: PicturePanel.cpp.
    Routine GetPictureTexture();
    int NextToLoad() const;
    void Init();
    void CreateItemButton();
    void AllButtonDelete();
    void CheckNoPicture();
    // The slot's top left corner. Any index will do: the pages go on to both sides.
    Vec2 Home(int poolIndex) const;
    void PlaceSlot(int poolIndex);
    void setCursor(Vec2 pos);
    void unsetCursor();

    // Pages. With more than one, the last is followed by the first.
    static int GetLastPage();
    static bool IsSinglePage() { return PictureCount() <= pageItemMax; }
    static bool IsAlbumPageLoop() { return !IsSinglePage(); }
    static int NormalizePage(int page);
    int GetNextPage() const { return NormalizePage(nowPage + 1); }
    int GetPrevPage() const { return NormalizePage(nowPage - 1); }
    bool CanMoveNextPage() const;
    bool CanMovePrevPage() const { return IsAlbumPageLoop() || nowPage > 0; }
    void TurnTo(int page, int direction);
    void UpdatePageButtonActivation();
    void Flick_Proc();

    // Deleting, filing and buying: PicturePanelChanges.cpp.
    void ChgDeleteMode(bool on);
    void SetDeleteButton(bool flag, int idx);
    void AllSetDeleteButton();
    void DeleteListItem();
    void DeleteItem(int index);
    void SaveAndReCreate();
    bool HasPendingPostcard() const { return chgEvtId != -1; }
    void ForgetPendingPostcard();
    void ChangePicture(bool addPage);
    bool FilePendingPostcard();
    void AddPage_ButtonCheck();
    void AddPage_Check();
    void AddPage();
    void EndPurchase();
    void LeaveAlbum();

    // Moving a picture: PicturePanelDrag.cpp.
    int PoolIndexOf(int albumIndex) const { return albumIndex - (nowPage - 1) * pageItemMax; }
    int Get_MovePoolIdx() const { return drag->movePoolIdx; }
    // Before the page turns.
    void UpdatePoolIndexOnMovePrev();
    void UpdatePoolIndexOnMoveNext();
    void Drag_Proc();
    int SlotAt(Vec2 point) const;
    void TurnAtEdge(float x);
    void PoolPos_Proc();
    int MoveVec(int poolIndex) const;
    void Move_End();
    bool MoveItem(int fromIdx, int toIdx);
    void GlideFromDrop(int origin, int target);
    void Move_Reset();

    Template btnPref;
    Ref<PictureViewPanel> PictureViewUI;
    Ref<SceneObject> PrevBtn, NextBtn, Cursor, AddAlbumBtn, CloverPanelUI, _MoveTr;
    Ref<BtnHoldChecker> PrevBtn_hold, NextBtn_hold;
    Ref<Image> deleteBtn, _MoveImage;
    Ref<Button> socialBtn;
    std::vector<Ref<Image>> refSocialImg;
    std::vector<Sprite> SocialImg;
    Ref<PartPanel> albumPageUI;
    Ref<FlickCheaker> S_FlickChecker;
    Ref<TouchListener> _Touch;
    Ref<Label> nonAlbumText, deleteHintText;
    // The sheets under the three pages, and the papers that they take in turn.
    std::vector<Ref<Image>> leaves;
    std::vector<Sprite> leafPapers;

    // A thumbnail for each picture of the album.
    std::vector<Sprite> snapList_tex;
    int loadingIndex = 0;
    bool sceneOk = false;

    std::array<Slot, PoolSize> btnPool;
    Vec2 panelSizeHalf{};
    int nowPage = 0;
    // How far the pages are from their place, sideways.
    float flickMove = 0;
    int selectIndex = -1;

    bool deleteMode = false;
    // From the last to the first, the order in which they can be deleted.
    std::set<int, std::greater<>> deleteIndex;
    int chgEvtId = -1;
    DateTime chgPicDateTime;

    std::optional<Drag> drag;
    // Keeps the release of a drag from counting as a tap.
    LocalApplication::Timer movingTimer;
};

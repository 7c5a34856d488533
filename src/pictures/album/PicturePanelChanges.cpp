// What the album's buttons do: throwing pictures away, filing a pending postcard, buying pages and sharing.
#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "data/master/Text.h"
#include "pictures/KeepPostcard.h"
#include "pictures/PictureCreator.h"
#include "pictures/album/PictureButton.h"
#include "pictures/album/PicturePanel.h"
#include "pictures/album/Thumbnails.h"
#include "platform/core/Journal.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scenes/album/AlbumScene.h"
#include "scenes/audio/Sound.h"
#include "screens/common/ConfilmPanel.h"
#include "screens/common/Counters.h"
#include "services/web/SocialSender.h"

using Lang::TextDB;

namespace {

// The delete button, in and out of delete mode.
constexpr Color EnableColor = Color::White(), DisableColor = Color::Grey(0.7f);

}  // namespace

// One button with four outcomes: it enters delete mode, asks before deleting the chosen pictures,
// asks before leaving while a postcard waits for room, or simply leaves delete mode. A press
// during a drag is ignored.
void PicturePanel::PushDeleteButton() {
    if (drag) return;
    const Action carryOn = [this] { GiveInputBack(); };
    if (!deleteMode) {
        ChgDeleteMode(true);
        PlaySound("SE_Enter");
    } else if (!deleteIndex.empty()) {
        TakeInput();
        const Action confirmed = [this] {
            // Input goes back first, because DeleteListItem can take it again through
            // ChangePicture for the closing dialog.
            GiveInputBack();
            DeleteListItem();
            PlaySound("SE_Enter");
        };
        Dialog().Ask(Text(TextDB::PicturePanel_PushDeleteButton_DeleteCheck), confirmed, carryOn);
    } else if (HasPendingPostcard()) {
        TakeInput();
        const Action giveUp = [this] {
            GiveInputBack();
            LeaveAlbum();
        };
        Dialog().Ask(Text(TextDB::PicturePanel_PushDeleteButton_DeleteCancel), giveUp, carryOn);
    } else {
        ChgDeleteMode(false);
        PlaySound("SE_Cancel");
    }
}

// Entering and leaving both clear the choice, so anything that still needs deleteIndex has to run
// before this.
void PicturePanel::ChgDeleteMode(bool on) {
    deleteMode = on;
    deleteIndex.clear();
    deleteBtn->color = on ? EnableColor : DisableColor;
    deleteHintText->text =
        Text(HasPendingPostcard() ? TextDB::PicturePanel_MakeRoomHint : TextDB::PicturePanel_DeleteHint);
    deleteHintText->SetActive(on);
    unsetCursor();
    AllSetDeleteButton();
}

void PicturePanel::SetDeleteButton(bool flag, int idx) {
    for (const Slot& slot : btnPool)
        if (slot.button->Index() == idx) slot.button->SetDeleteButton(flag);
}

void PicturePanel::AllSetDeleteButton() {
    for (const Slot& slot : btnPool) slot.button->SetDeleteButton(deleteIndex.contains(slot.button->Index()));
}

// The postcard is filed before the mode is chosen: delete mode stays on only while it still waits
// for room. The page is rebuilt last, when both the deletions and the new picture are in the
// lists.
void PicturePanel::DeleteListItem() {
    // Each removal moves the later pictures down by one, so the larger indices must come first:
    // with 2 and 5 chosen, removing 2 first would leave the old 5 at 4.
    for (const int index : deleteIndex) DeleteItem(index);
    if (HasPendingPostcard()) ChangePicture(false);
    ChgDeleteMode(HasPendingPostcard());
    SaveAndReCreate();
    AddPage_ButtonCheck();
}

void PicturePanel::SimpleDeleteItem(int index) {
    DeleteItem(index);
    SaveAndReCreate();
    AddPage_ButtonCheck();
}

void PicturePanel::DeleteItem(int index) {
    // The thumbnail goes only if the stored list gave up its entry, which keeps both lists matched
    // index by index.
    if (SuperGameMaster::DeletePictureList(true, index)) snapList_tex.erase(snapList_tex.begin() + index);
}

void PicturePanel::SaveAndReCreate() {
    // Deletions can empty the page on show. Turning back then replaces the rebuild in place.
    if (nowPage > GetLastPage()) {
        PushPrev();
    } else {
        UpdatePageButtonActivation();
        AllButtonDelete();
        CreateItemButton();
    }
    UI().OnSave();
}

// Files the waiting postcard and, once that has worked, leads the player out of the album through
// a dialog. With addPage the purchase dialog is already open, so its tap is redirected to a second
// dialog instead.
void PicturePanel::ChangePicture(bool addPage) {
    if (!FilePendingPostcard()) return;
    TakeInput();
    const Action leave = [this] { LeaveAlbum(); };
    if (addPage) {
        // The dialog that tells of the new pages is open.
        Dialog().ResetOnClick_Screen();
        Dialog().SetOnClick_Screen([this, leave] {
            Dialog().ClosePanel();
            Dialog().Tell(Text(TextDB::PicturePanel_ChangePicture_SaveOK), leave);
        });
        // The postcard was appended, so it is on the last page. Starting one page before lets
        // PushNext arrive there: for a last page of 4, nowPage becomes 3 and turns to 4.
        nowPage = GetLastPage() - 1;
        PushNext();
        // Behind the dialog, where the album stands still, the page shows at once in its place.
        Object().Ui().anchoredPosition.x = flickMove = 0;
    } else {
        Dialog().Tell(Text(TextDB::PicturePanel_ChangePicture_ChangeOK), leave);
    }
}

// While there is still no room the postcard stays pending. After a failed write, of which the player is told,
// it is offered at home again.
bool PicturePanel::FilePendingPostcard() {
    if (PictureCount() >= SuperGameMaster::Get_AlbumMax()) return false;
    // The sprite is fetched while chgEvtId still names the postcard; ForgetPendingPostcard sets it
    // to -1 below.
    const Sprite postcard = SuperGameMaster::GetTmpPicture(chgEvtId);
    const bool stored = KeepPostcard(UI(), chgEvtId, postcard, chgPicDateTime);
    if (stored) snapList_tex.push_back(postcard);
    ForgetPendingPostcard();
    return stored;
}

void PicturePanel::ForgetPendingPostcard() {
    chgEvtId = -1;
    SuperGameMaster::picture->ChangePictureData(-1, DateTime(1970, 1, 1));
}

void PicturePanel::LeaveAlbum() {
    Object().GetInParents<UIMaster_Album>().BackMain();
}

void PicturePanel::AddPage_ButtonCheck() {
    // True once the last page that the album has room for holds a picture. With room for 30 and 6
    // to a page, that is from the 25th picture on.
    const bool onLastPage = PictureCount() > SuperGameMaster::Get_AlbumMax() - pageItemMax;
    AddAlbumBtn->SetActive(onLastPage && GetTotalPageCount() < Define::ALBUM_PAGE_MAX);
}

// Input and the clover display stay taken through all the dialogs that follow, until EndPurchase
// releases both.
void PicturePanel::Push_AddPage() {
    TakeInput();
    CloverPanelUI->SetActive(true);
    Dialog().Ask(
        Text(TextDB::PicturePanel_Push_AddPage_AddCheck__2, Define::ALBUM_ADD_CLOVER,
             Define::ALBUM_ADD_PAGE_NUM),
        [this] { AddPage_Check(); }, [this] { EndPurchase(); });
}

void PicturePanel::AddPage_Check() {
    const Action end = [this] { EndPurchase(); };
    if (GetTotalPageCount() >= Define::ALBUM_PAGE_MAX)
        Dialog().Tell(Text(TextDB::PicturePanel_AddPage_Check_Cancel), end);
    else if (SuperGameMaster::CloverPointStock() < Define::ALBUM_ADD_CLOVER)
        Dialog().Tell(Text(TextDB::NoEnough__1, Text(TextDB::Clover)), end);
    else
        AddPage();
}

void PicturePanel::AddPage() {
    // The price and the pages are both booked before the one save, so that the file gets them
    // together.
    SuperGameMaster::getCloverPoint(-Define::ALBUM_ADD_CLOVER);
    SuperGameMaster::Set_AddAlbumPage(Define::ALBUM_ADD_PAGE_NUM);
    const bool saved = UI().OnSave();
    // Pages count from zero, so nowPage 0 is shown as 1.
    albumPageUI->SetPart(nowPage + 1, GetTotalPageCount());
    AddPage_ButtonCheck();
    // This dialog must be open before ChangePicture(true) runs, which replaces what a tap on it
    // does.
    Dialog().Tell(Text(TextDB::PicturePanel_AddPage_AddOK), [this] { EndPurchase(); });
    if (HasPendingPostcard()) {
        // On a page that the file does not know of, the postcard would be hidden after the next start.
        if (saved)
            ChangePicture(true);
        else
            ForgetPendingPostcard();
        // Filed or forgotten, the postcard no longer waits and delete mode ends.
        ChgDeleteMode(HasPendingPostcard());
    }
    PlaySound("SE_Buy");
}

void PicturePanel::EndPurchase() {
    GiveInputBack();
    CloverPanelUI->SetActive(false);
}

void PicturePanel::PushSocial() {
    if (selectIndex == -1) {
        TakeInput();
        return Dialog().Tell(Text(TextDB::PicturePanel_PushSocial_NoSelect), [this] { GiveInputBack(); });
    }
    // The stored picture is decoded at its own size. If that fails, a warning is logged and the
    // small blank picture is shared in its place.
    const std::optional<Bitmap> picture = DecodeAlbumPicture(selectIndex);
    if (!picture) Journal::Warning("[PicturePanel] アルバムデータが見つかりませんでした：{}", selectIndex);
    Object().Get<SocialSender>().Share(picture.value_or(BlankPicture()));
}

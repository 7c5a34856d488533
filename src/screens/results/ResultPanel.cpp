// The chain of results, and what each of them applies. The strip of pages is in ResultPanelStrip.cpp.
#include "screens/results/ResultPanel.h"

#include "data/SuperGameMaster.h"
#include "data/master/ScriptableDataBase.h"
#include "data/master/Text.h"
#include "data/save/EventValues.h"
#include "foundation/behaviours/FlickCheaker.h"
#include "platform/scene/Description.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scenes/audio/Sound.h"
#include "screens/common/ConfilmPanel.h"
#include "screens/common/Counters.h"
#include "screens/common/HelpPanel.h"
#include "screens/mail/MailScrollView.h"
#include "screens/results/PictureResultPanel.h"
#include "screens/results/TravelResultPanel.h"
#include "travel/EventTimerManager.h"
#include "travel/Friends.h"
#include "travel/Trips.h"

using Lang::TextDB;
using EventType = TimerEvent::Type;

namespace {

// Empty when no event of the type is active. The result is a copy, so it can still be read after
// the event is deleted.
std::optional<EventTimerFormat> FirstActive(EventType type) {
    const int index = EventTimerManager::search_ActEvtIndex_forType(type);
    if (index < 0) return {};
    return EventTimerManager::get_ActEvt(index);
}

void DeleteFirstActive(EventType type) {
    if (const auto event = FirstActive(type)) EventTimerManager::delete_ActEvt_forId(event->id);
}

std::string AboutFrog(TextDB text) {
    return Text(text, SuperGameMaster::GetFrogName());
}

}  // namespace

void ResultPanel::Describe(Description<ResultPanel>& d) {
    d.Field("InfoButton", &ResultPanel::InfoButton);
    d.Field("InfoButtonText", &ResultPanel::InfoButtonText);
    d.Field("InfoButtonImage", &ResultPanel::InfoButtonImage);
    d.Field("LabelSprites", &ResultPanel::LabelSprites);
    d.Field("TravelPanel", &ResultPanel::TravelPanel);
    d.Field("TravelResultPref", &ResultPanel::TravelResultPref);
    d.Field("PicturePanel", &ResultPanel::PicturePanel);
    d.Field("PictureResultPref", &ResultPanel::PictureResultPref);
    d.Field("SocialImg", &ResultPanel::SocialImg);
    d.Field("PrevBtn", &ResultPanel::PrevBtn);
    d.Field("NextBtn", &ResultPanel::NextBtn);
    d.Field("pageCounter", &ResultPanel::pageCounter);
    d.Field("S_FlickChecker", &ResultPanel::S_FlickChecker);
    d.Field("CloverUI", &ResultPanel::CloverUI);
    d.Field("MailUI", &ResultPanel::MailUI);
    d.Field("BackBlockUI", &ResultPanel::BackBlockUI);
    d.Operation("PushInfo", &ResultPanel::PushInfo);
    d.Operation("PushNext", &ResultPanel::PushNext);
    d.Operation("PushPrev", &ResultPanel::PushPrev);
}

// Runs one round of the chain. CloseView calls it again, so results follow each other until
// NextResult finds none. With a BackHome event and two Picture events active, the trip comes
// first, then both postcards on one strip, then the end. For the chain to get on, a result must
// take its events off the active list; a visit is held back by MODE instead.
void ResultPanel::CheckTravelEvent() {
    const ResultMode mode = NextResult();
    if (mode == ResultMode::NONE) return EndChain();

    // A return from a trip also stands for one from drifting.
    const bool cameHome = mode == ResultMode::BackTravel || mode == ResultMode::Return;
    // Deleted before OpenView, which saves, so that the saved state no longer holds the Return.
    if (cameHome) DeleteFirstActive(EventType::Return);
    OpenView(mode);
    BackFunc();
    if (cameHome) SuperGameMaster::SetFrogMotion(-1);
}

// The order of the checks is the order in which results are told. BackHome comes before Return,
// and since CheckTravelEvent then deletes the first Return as well, the player does not get a
// second message for the same arrival.
ResultPanel::ResultMode ResultPanel::NextResult() const {
    if (FirstActive(EventType::BackHome)) return ResultMode::BackTravel;
    if (FirstActive(EventType::Return)) return ResultMode::Return;
    if (FirstActive(EventType::Picture)) return ResultMode::Picture;
    if (FirstActive(EventType::GoTravel)) return ResultMode::GoTravel;
    if (FirstActive(EventType::Drift)) return ResultMode::Drift;
    return FriendComeCheck() ? ResultMode::Friend : ResultMode::NONE;
}

bool ResultPanel::FriendComeCheck() const {
    const auto visit = FirstActive(EventType::Friend);
    // While the next result is being sought, MODE still names the one just closed. A visit is thus
    // not announced again right after itself, even if its event is still active.
    return MODE != ResultMode::Friend && visit && Friends::IsNews(*visit);
}

void ResultPanel::EndChain() {
    // MODE is NONE until a first view has been opened, so a check that finds nothing to tell stays
    // silent.
    if (MODE != ResultMode::NONE) PlaySound("SE_Enter");
    if (MODE == ResultMode::Friend) {
        // The flag is set before the explanation opens, so the explanation comes with the first
        // visit only.
        if (!SuperGameMaster::GetFirstFlag(Tutorial::Flag::FIRST_COME_FRIEND)) {
            SuperGameMaster::SetFirstFlag(Tutorial::Flag::FIRST_COME_FRIEND);
            // CloseView has already lifted the veil of the result. This one lasts until the
            // explanation is done, and its callback lifts it.
            UI().Veil(Color::Clear());
            Help().Explain(AboutFrog(TextDB::ResultPanel_CheckTravelEvent_FIRST_COME_FRIEND__1),
                           [this] { UI().Unveil(); });
        }
        MailUI->CheckNewMail();
    }
    UI().BackFunc();
}

void ResultPanel::OpenView(ResultMode mode) {
    // Set first, because Strip and LoadMessage choose by MODE.
    MODE = mode;
    SetActive(true);
    HidePages();
    UI().Veil();
    switch (mode) {
        case ResultMode::BackTravel: LoadResult(); break;
        case ResultMode::Picture: LoadPicture(); break;
        default: LoadMessage(); break;
    }
    // Saved after the loading above, which applies the result, so that the save includes it.
    UI().OnSave();
    PlaySound("SE_Popup");
}

void ResultPanel::CloseView() {
    SetActive(false);
    InfoButton->SetActive(false);
    HidePages();
    UI().Unveil();
    UI().blockUI_IgnoreDrags(false);
    // Must come before the next check. The Picture events of postcards that were not kept are
    // deleted here; otherwise NextResult would find them and show the same postcards again. It
    // also clears both strips before the next result lays out its pages.
    DeleteImage();
    CheckTravelEvent();
}

// The message springs up afresh.
void ResultPanel::ShowInfo(LabelColor color, const std::string& text) {
    InfoButton->SetActive(false);
    // LabelSprites has to follow the order of LabelColor, with Red_Travel at 0. A missing sprite
    // makes at() throw.
    InfoButtonImage->sprite = LabelSprites.at(static_cast<std::size_t>(color));
    InfoButtonText->text = text;
    InfoButton->SetActive(true);
}

void ResultPanel::LoadResult() {
    // Starts with the first of the two messages; PushInfo moves on to the second.
    InfoButtonPage = 0;
    ShowInfo(LabelColor::Red_Travel,
             AboutFrog(SuperGameMaster::GetHome() ? TextDB::ResultPanel_LoadResult_BackTravel_inHome
                                                  : TextDB::ResultPanel_LoadResult_BackTravel_outHome));
    // AddPage places each page by pageMax, so the count has to be back at 0 before the first one
    // is added.
    ResetStrip();
    for (const EventTimerFormat& trip : EventTimerManager::get_ActEvtList_forType(EventType::BackHome))
        LoadTrip(trip);
    // The pages of a return are not flicked through. Each goes away by its own close button and
    // the next one moves up.
    S_FlickChecker->stopFlick(true);
    // Drowned by the opening, which asks for SE_Popup later in this frame: of a frame's effects only the last
    // sounds. The same goes for the postcards.
    PlaySound("SE_Enter");
}

void ResultPanel::LoadTrip(const EventTimerFormat& trip) {
    // The page comes first, since it tells what is new by the stocks as they were.
    auto& page = AddPage(TravelResultPref).Get<TravelResultPanel>();
    // CreateResult already reaches the clover display through Controller, so this comes first.
    page.Controller = this;
    const Homecoming home = Homecoming::Of(trip);
    page.CreateResult(home.reached, trip.id, home.haul, trip.evtId);
    Trips::ApplyHomecoming(trip);
}

void ResultPanel::LoadPicture() {
    ShowInfo(LabelColor::Green_Picture, Text(TextDB::ResultPanel_LoadPicture_Msg));
    ResetStrip();
    for (const EventTimerFormat& postcard : EventTimerManager::get_ActEvtList_forType(EventType::Picture)) {
        auto& page = AddPage(PictureResultPref).Get<PictureResultPanel>();
        page.Controller = this;
        // The page is known by the event's id, which later serves to find it, to delete the event
        // and to drop the temporary picture.
        page.CreateResult(postcard.id, postcard.addTime,
                          SocialImg.at(static_cast<std::size_t>(SocialSprite::Android)));
    }
    // A single postcard has no neighbour to turn to, so flicking is stopped.
    S_FlickChecker->stopFlick(pageMax == 1);
    PlaySound("SE_Enter");
}

// For results that are a message and nothing more. Departure and drifting delete their event here;
// for Return, CheckTravelEvent has done so already.
void ResultPanel::LoadMessage() {
    switch (MODE) {
        case ResultMode::GoTravel:
            ShowInfo(LabelColor::Red_Travel, AboutFrog(TextDB::ResultPanel_LoadMessage_GoTravel_Msg__1));
            DeleteFirstActive(EventType::GoTravel);
            Trips::CountDeparture();
            break;
        case ResultMode::Drift:
            ShowInfo(LabelColor::Red_Travel, AboutFrog(TextDB::ResultPanel_LoadMessage_Drift_Msg__1));
            DeleteFirstActive(EventType::Drift);
            break;
        case ResultMode::Return:
            ShowInfo(LabelColor::Red_Travel, AboutFrog(TextDB::ResultPanel_LoadMessage_Return_Msg__1));
            break;
        case ResultMode::Friend: LoadVisit(); break;
        default: break;
    }
}

void ResultPanel::LoadVisit() {
    // NextResult chose this mode because such an event exists, so value() holds. The visitor's id
    // must be in the character table as well, or the next line throws.
    const EventTimerFormat event = FirstActive(EventType::Friend).value();
    const CharacterDataFormat visitor = SuperGameMaster::sDataBase->get_CharaDB_forId(event.evtId).value();
    Friends::AnnounceArrival(event);
    ShowInfo(LabelColor::Yellow_Friend, Text(TextDB::ResultPanel_LoadMessage_Friend_Msg__1, visitor.name));
}

// Serves both a tap on the message and the back action while the message is up. A trip needs two
// taps: the first sets InfoButtonPage to 1 and shows the second message, the next opens the pages.
// Postcards open their pages at the first tap, and every other result closes.
void ResultPanel::PushInfo() {
    if (MODE == ResultMode::BackTravel && InfoButtonPage == 0) {
        InfoButtonPage = 1;
        ShowInfo(LabelColor::Blue_Result, Text(TextDB::ResultPanel_PushInfo_BackTravel_Msg2));
        PlaySound("SE_Popup");
        return;
    }
    if (MODE != ResultMode::BackTravel && MODE != ResultMode::Picture) return CloseView();

    // PanelUpDate leaves the strip alone while the message is active, so hiding it also sets the
    // strip moving.
    InfoButton->SetActive(false);
    // Beside the postcards a tap on the dimmed garden asks to leave them, but a flick there only turns them.
    BackBlockUI->SetActive(MODE == ResultMode::BackTravel);
    UI().blockUI_IgnoreDrags(MODE == ResultMode::Picture);
    Strip().SetActive(true);
    PlaySound("SE_Cursor");
    if (MODE == ResultMode::BackTravel) {
        InfoButtonPage = 0;
        // LoadResult has added at least one page, as a BackHome event was active. If that first
        // trip failed, its page already stands at the second stage and its clover is settled now;
        // otherwise PushClose does it later.
        TravelPanel->Child(0).Get<TravelResultPanel>().Check_VirtualClover();
        BackFunc_Travel();
    } else {
        ShowPageButtons();
        BackFunc_Picture();
    }
}

void ResultPanel::CheckExit_TravelResult() {
    Dialog().Ask(Text(TextDB::ResultPanel_CheckExit_TravelResult_ExitCheck), [this] {
        CloseView();
        // Pages that were never closed may still have clover entered as virtual, so the rest is
        // cleared in one go.
        CloverUI->Clear_VirtualClover();
    });
}

void ResultPanel::CheckExit_PictureResult() {
    // Both answers end the flick stop; only Yes goes on to close the view.
    Dialog().Ask(Text(TextDB::ResultPanel_CheckExit_PictureResult_ExitCheck),
                 S_FlickChecker->StopUntil([this] { CloseView(); }), S_FlickChecker->StopUntil());
}

void ResultPanel::DeletePictureEvt(int _evtId) {
    // An id whose event is gone is passed over, so a postcard already removed can be asked for
    // again.
    if (!EventTimerManager::get_ActEvt_forId(_evtId)) return;
    EventTimerManager::delete_ActEvt_forId(_evtId);
    SuperGameMaster::DeleteTmpPicture(_evtId);
}

void ResultPanel::BackFunc() {
    // The back action follows the stage: here it acts as a tap on the message, and once the pages
    // are open PushInfo replaces it with the question about leaving.
    UI().BackFunc_Replace([this] { PushInfo(); });
}

void ResultPanel::BackFunc_Travel() {
    UI().BackFunc_Replace([this] { CheckExit_TravelResult(); });
}

void ResultPanel::BackFunc_Picture() {
    UI().BackFunc_Replace([this] { CheckExit_PictureResult(); });
}

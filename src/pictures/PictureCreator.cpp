/*
 * Brings up a postcard for each active Picture event during loading, from its stored PNG if that
 * is usable and by composing it otherwise. Proc first clears what it held, drops stored postcards
 * that have lost their event and ends events whose postcard the album already has; only then does
 * it go through the remaining events. The sprites are held in tmpTexture and the PNGs by the save
 * manager, both under the active event's id, so removing one leaves the other in place.
 */
#include "pictures/PictureCreator.h"

#include <algorithm>

#include "data/SuperGameMaster.h"
#include "data/save/EventValues.h"
#include "data/save/PictureFormat.h"
#include "data/save/SaveManager.h"
#include "pictures/PostcardComposer.h"
#include "platform/core/Journal.h"
#include "platform/device/Clock.h"
#include "platform/graphics/Screen.h"
#include "travel/EventTimerManager.h"

namespace {

void AdvanceLoading(float step) {
    // Capped, since the steps added depend on the number of postcards and could pass 100.
    SuperGameMaster::LoadingProgress = std::min(SuperGameMaster::LoadingProgress + step, 100.0f);
}

// The stored postcard of an active event. One that is damaged is dropped, so that it is composed again.
Sprite LoadStored(int actId) {
    SaveManager& files = *SuperGameMaster::saveMgr;
    const std::optional<int> index = files.TmpPictureOf(actId);
    if (!index) return {};
    const Bytes& png = files.TmpPictures()[*index].tmpPicture;
    // A PNG that FitsTheAlbum refuses is not decoded at all; it is treated like one that fails to
    // decode.
    if (auto postcard = FitsTheAlbum(png) ? Bitmap::DecodePng(png) : std::nullopt)
        return Sprite::Of(std::move(*postcard));
    Journal::Warning("[PictureCreator] The stored postcard is damaged: actId = {}", actId);
    // The reference png points into the stored list, so it must not be read after this.
    files.Delete_Picture(Picture::SaveType::Temp, *index);
    return {};
}

// Finishes the keeping of postcards that reached the album while the record did not get written.
void EndKeptPostcards() {
    const SaveManager& files = *SuperGameMaster::saveMgr;
    const auto& postcards = files.TmpPictures();
    bool ended = false;
    for (const SaveManager::TmpPicture& postcard : postcards) {
        // Only the event is ended in this loop. The stored postcards stay, both because the list
        // is being walked and because they are the proof that the next loading needs if the save
        // below fails.
        const auto event = EventTimerManager::get_ActEvt_forId(postcard.tmpPictureId);
        if (event && files.AlbumEndsWith(postcard.tmpPicture, event->addTime, postcards.size()))
            ended = EventTimerManager::delete_ActEvt_forId(event->id);
    }
    // The postcards of the ended events now count as stale, but they may go only once the record
    // without those events is written.
    if (ended && SuperGameMaster::SaveData()) PictureCreator::DropStalePostcards();
}

}  // namespace

Bitmap PictureCreator::PictureCreate(int setId, int charaId, bool rndFix) {
    // Taken before composing, so that the time logged below covers the drawing.
    const double start = Clock::Get().Uptime();
    Bitmap postcard = ComposePostcard(setId, charaId, rndFix);
    Journal::Info("[PictureCreator] 写真データ取得：setID = {} / charaId = {}", setId, charaId);
    if (!Define::STOP_DEBUGLOG)
        Journal::Warning("[PicturePanel] 画像を生成しました： time = {:.3f} sec",
                         Clock::Get().Uptime() - start);
    return postcard;
}

Routine PictureCreator::Proc() {
    ChangePictureData(-1, SaveDataFormat::Never());
    tmpTexture.clear();
    DropStalePostcards();
    EndKeptPostcards();

    SaveManager& files = *SuperGameMaster::saveMgr;
    // Listed only after the kept events have ended, or their postcards would be brought up again.
    const auto arrivals = EventTimerManager::get_ActEvtList_forType(TimerEvent::Type::Picture);
    bool composed = false;
    for (const EventTimerFormat& event : arrivals) {
        if (const Sprite stored = LoadStored(event.id)) {
            tmpTexture[event.id] = stored;
            // Worth the same 2 as a composed postcard, which adds 1 after encoding and 1 after
            // storing.
            AdvanceLoading(2);
            continue;
        }
        Bitmap postcard = PictureCreate(event.evtId, PostcardMoment::Of(event).companion);
        // Encoded first, because the bitmap is moved into the sprite below.
        Bytes png = postcard.EncodePng();
        AdvanceLoading(1);
        // Pausing here and again after storing spreads the work on several postcards over several
        // frames.
        co_await NextFrame();

        tmpTexture[event.id] = Sprite::Of(std::move(postcard));
        files.AddTmpPicture(event.id, std::move(png));
        composed = true;
        AdvanceLoading(1);
        co_await NextFrame();
    }
    // One save covers all the postcards composed in this run; when each came from the store, there
    // is none.
    if (composed) SuperGameMaster::SaveData();
}

void PictureCreator::DropStalePostcards() {
    SaveManager& files = *SuperGameMaster::saveMgr;
    // Indices are gathered first and handed over together, so the list does not shift while it is
    // walked.
    std::vector<int> stale;
    for (int index = 0; index < std::ssize(files.TmpPictures()); ++index) {
        const auto event = EventTimerManager::get_ActEvt_forId(files.TmpPictures()[index].tmpPictureId);
        // Finding an event is not enough: a reused id may now belong to an event of another type.
        if (!event || event->evtType != TimerEvent::Type::Picture) stale.push_back(index);
    }
    if (!files.ForgetStalePostcards(stale)) return;
    Journal::Info("[PictureCreator] tmpPicture に余分なデータが含まれてたため、削除しました");
    Journal::Info("[PictureCreator] tmpPictureId に余分なデータが含まれてたため、削除しました");
}

Sprite PictureCreator::GetTmpPicure_forActId(int actId) const {
    const auto found = tmpTexture.find(actId);
    if (found == tmpTexture.end()) {
        Journal::Warning("[PictureCreator] 一時保存画像が取得できませんでした： actId = {}", actId);
        // A white picture of the usual size stands in, so that callers get something to draw.
        return Sprite::Of(Bitmap(PostcardSize, Bitmap::Format::Rgb, {255, 255, 255, 255}));
    }
    // The position in the map is worked out for the log alone; the lookup goes by id.
    Journal::Info("[PictureCreator] 一時保存画像を取得：actId = {} / tmpIdx = {}", actId,
                  std::distance(tmpTexture.begin(), found));
    return found->second;
}

void PictureCreator::DeleteTempTexture_forActId(int actId) {
    if (!tmpTexture.erase(actId))
        Journal::Info("[PictureCreator] 一時保存画像が削除できませんでした：actId = {}", actId);
}

void PictureCreator::ChangePictureData(int _evtId, DateTime _dateTime) {
    evtId = _evtId;
    picDate = _dateTime;
}

void PictureCreator::Set_tmbSize() {
    const Vec2 screen(Screen::Get().Dimensions());
    // The tighter side decides: a screen 2 times as wide and 1.5 times as high as the reference
    // gives 1.5, about three quarters of a postcard.
    const float scale = std::min(screen.x / Define::CANVAS_SIZE_X, screen.y / Define::CANVAS_SIZE_Y);
    // From half of a postcard, on the reference screen, up to all of it.
    const Size size(Vec2(PostcardSize / 2) * std::clamp(scale, 1.0f, 2.0f));
    tmbSize = size;
    if (!Define::SHORT_DEBUGLOG)
        Journal::Info("[PicturePanel] サムネサイズの取得：{} ({},{})",
                      size.x < PostcardSize.x ? "True" : "False", size.x, size.y);
}

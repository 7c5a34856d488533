/*
 * Changes the live save record to reach a state at once, mostly through the game's own calls.
 * Give, Forget and SkipTutorial end with SaveData, so the change is stored and not just held in
 * memory. They work on the master's record and tables, which have to be loaded by then. A name
 * that is not known throws invalid_argument before anything is changed, and as that is no
 * PlayFailure, `try` does not hide it.
 */
#include "play/Shortcuts.h"

#include <map>

#include "data/SuperGameMaster.h"
#include "data/master/ScriptableDataBase.h"
#include "data/save/EventValues.h"
#include "pictures/PictureCreator.h"
#include "platform/device/Clock.h"
#include "play/Player.h"
#include "travel/EventTimerManager.h"

namespace Shortcuts {
namespace {

// Real postcards, each design in turn, with as many album pages as they need.
void GivePictures(int count) {
    const ScriptableDataBase& tables = *SuperGameMaster::sDataBase;
    for (int i = 0; i < count; ++i) {
        // Counted anew on each pass, so the designs carry on from what the album holds: with 10
        // pictures and 4 designs the next is row 10 % 4 = 2. A page is added only when the album
        // is full, and before the picture is stored.
        const int held = SuperGameMaster::GetPictureListCount(true);
        if (held >= SuperGameMaster::Get_AlbumMax()) SuperGameMaster::Set_AddAlbumPage(1);
        const int design = tables.get_PictureDB(held % tables.count_PictureDB()).id;
        if (!SuperGameMaster::SavePictureList(true, Postcard(design), Clock::Get().Now()))
            throw PlayFailure("the album did not take the picture");
    }
}

// It arrives with the next loading.
void GivePostcard(int design) {
    EventTimerManager::TimerAdd({.id = -1,
                                 .timeSpanSec = 1,
                                 .activeTime = -1,
                                 .evtType = TimerEvent::Type::Picture,
                                 .evtId = design,
                                 .evtValue = PostcardMoment().Values(),
                                 .addTime = Clock::Get().Now(),
                                 .trigger = true});
}

void GiveMail(int id) {
    auto mail = SuperGameMaster::sDataBase->get_MailEvtDB_forId(id);
    if (!mail) throw std::invalid_argument("the mail table has no such row");
    SuperGameMaster::CreateMailEvt(*mail);
}

}  // namespace

Bitmap Postcard(int design) {
    // The design is an id of the table, not a row's position. GivePictures goes by position and
    // passes on the id that it finds there.
    if (!SuperGameMaster::sDataBase->get_PictureDB_forId(design))
        throw std::invalid_argument(fmt::format("the picture table has no design {}", design));
    return SuperGameMaster::picture->PictureCreate(design, -1, false);
}

void Give(Words& words) {
    static const std::map<std::string, void (*)(int)> Gifts{{"clover", SuperGameMaster::getCloverPoint},
                                                            {"tickets", SuperGameMaster::GetTicket},
                                                            {"coupons", SuperGameMaster::GetCoupon},
                                                            {"requests", SuperGameMaster::GetRequestCount},
                                                            {"mail", GiveMail},
                                                            {"postcard", GivePostcard},
                                                            {"pictures", GivePictures}};
    const std::string what = words.Next();
    // Read before the name is looked up, since every gift needs a number. An unknown name without
    // one is therefore reported as a line that ends too early.
    const int number = words.Whole();
    // "item 3009 2" gives two of item 3009, and "item 3009" gives one. The other gifts take a
    // single number, and a name that is not in the table is tried as a flag counter, to which the
    // number is added.
    if (what == "item")
        SuperGameMaster::GetItem(number, words.Done() ? 1 : words.Whole());
    else if (Gifts.contains(what))
        Gifts.at(what)(number);
    else if (const auto counter = EnumFromName<Flag::Type>(what))
        SuperGameMaster::set_FlagAdd(*counter, number);
    else
        throw std::invalid_argument("there is no '" + what + "' to give");
    SuperGameMaster::SaveData();
}

void Forget(Words& words) {
    SaveDataFormat& record = *SuperGameMaster::saveData;
    const std::string what = words.Next();
    // Titles are cleared in place, so the list keeps its length. A hint's value is its index in
    // firstFlag; `at` throws for one outside the list, and a negative value turns into a huge
    // index and throws as well.
    if (what == "titles")
        record.achieveFlags.assign(record.achieveFlags.size(), false);
    else if (const auto hint = EnumFromName<Tutorial::Flag>(what))
        record.firstFlag.at(static_cast<std::size_t>(*hint)) = false;
    else
        throw std::invalid_argument("there is no '" + what + "' to forget");
    SuperGameMaster::SaveData();
}

void SkipTutorial() {
    SuperGameMaster::SetTutorialStep(Tutorial::Step::Complete);
    SuperGameMaster::SetFrogState("Moss", 0);
    SuperGameMaster::Set_GetAchieve(0);
    // Members with a negative value have no place among the flags. FIRST_RADIO is passed over and
    // stays as it was.
    for (const EnumMember& flag : EnumMembers<Tutorial::Flag>())
        if (flag.value >= 0 && flag.name != "FIRST_RADIO")
            SuperGameMaster::SetFirstFlag(static_cast<Tutorial::Flag>(flag.value));
    SuperGameMaster::SaveData();
}

}  // namespace Shortcuts

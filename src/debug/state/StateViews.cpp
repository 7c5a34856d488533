/*
 * Builds the debug texts by joining fragments, which the helpers in the unnamed namespace make
 * from the save record, the data tables and the running managers. Nothing is kept between calls,
 * so each text reflects the state at the time of its call. Ids are looked up in the tables as they
 * are printed, and most helpers have a fallback for an id without a row. Pictures works
 * differently: it holds a list of file names from which each known picture removes its own, and
 * the remainder becomes the last section.
 */
#include "debug/state/StateViews.h"

#include <algorithm>

#include "data/save/PictureFormat.h"
#include "data/save/SaveFiles.h"
#include "data/save/SaveManager.h"
#include "debug/DebugText.h"
#include "platform/storage/Files.h"
#include "scenes/tutorial/TutorialController.h"
#include "services/purchases/IAPListenerPanel.h"
#include "services/support/ApplicationListenerPanel.h"
#include "travel/Planning.h"

namespace StateViews {
namespace {

using namespace DebugText;
using fmt::format;
using Planning::Contains;
using Planning::Tables;

// Dereferences saveData unchecked, so a save record has to exist before a view that reads it is
// asked for.
const SaveDataFormat& Record() {
    return *SuperGameMaster::saveData;
}

std::string DimmedIf(bool dim, std::string_view text) {
    return Coloured(dim ? "#555555" : "", text);
}

// Ends its own line, so callers add no line break after it. 3725 gives "1h 2m 5s" followed by the
// raw 3725. A negative time carries its sign into the parts: -90 gives "0h -1m -30s". `closing`
// lets a caller choose the bracket that ends the raw number.
std::string Span(int seconds, std::string_view closing = "）") {
    return format("{}h {}m {}s（{}{}\n", seconds / 3600, seconds % 3600 / 60, seconds % 60, seconds, closing);
}

// A listener that isn't found and one whose object is switched off give the same answer.
template <class Listener>
std::string_view Listening(const SceneObject& screens) {
    const auto* listener = screens.FindInChildren<Listener>(Search::All);
    return Spelt(listener && listener->Object().ActiveSelf());
}

// The device time is orange while timeError is false; the colour marks the good case here, not the
// bad one.
std::string Info() {
    const bool trusted = !SuperGameMaster::timeError;
    return format("\n\n【Info】==================== \nCoupon = {}", SuperGameMaster::CouponStock()) +
           Coloured(trusted ? "orange" : "", format("\n ＠ deviceTime [{}]：{}", Spelt(trusted),
                                                    SuperGameMaster::Get_LoadDeviceTime().Format())) +
           format("\n ＠ lastDateTime = {}\n ＠ timeSpanSec = {}",
                  SuperGameMaster::GetLastDateTime().Format(), SuperGameMaster::LastTime_SpanSec());
}

// Compares the package table with the saved list in both directions. With 1 and 2 in the table and
// 2 and 3 in the save, both counts in the heading are 2, yet 1 comes out grey, 2 plain and 3 red
// at the end. Equal counts therefore don't mean equal lists.
std::string PackageLines() {
    const std::vector<int> known = Tables().getList_PackageDB_packageIds();
    const std::vector<int>& saved = Record().pkgList;
    const auto counts = [](int id, char between) {
        return format("{}{}{}", SuperGameMaster::Count_CollectionFlag(id), between,
                      SuperGameMaster::Count_SpecialtyFlag(id));
    };

    std::string text =
        format("\n\n【追加 Pkg】 [{}]  (savePkgList = {}) ======== \n", known.size(), saved.size());
    for (const int id : known) {
        if (Contains(saved, id))
            text += format(" > {} [入手：{}] (save include) \n", id, counts(id, ','));
        else
            text +=
                Coloured("#777777", format(" > {} [入手：{}]  (save not include)\n", id, counts(id, '/')));
    }
    // Saved ids without a row in the table can't turn up in the loop above, so they need a pass of
    // their own. An id saved twice is listed twice.
    std::string lost;
    for (const int id : saved)
        if (!Contains(known, id)) lost += format(" > {} [{}] (not Found Package !!)\n", id, counts(id, '/'));
    return text + Coloured("red", lost);
}

// `describe` is called only if the id's package is in the table; otherwise the bare id is printed.
// It is a plain function pointer, so a lambda passed here can't capture anything.
std::string OwnedOfPackages(std::string_view kind, const std::vector<int>& ids,
                            std::string (*describe)(int)) {
    std::string text = format("\n【取得 Pkg {}】[{}] -------------------------------- \n", kind, ids.size());
    for (const int id : ids) {
        text += Tables().get_PackageDB_forId(Define::PackageOf(id))
                    ? format(" > {} ( {})\n", id, describe(id))
                    : format(" > {}\n", id);
    }
    return text;
}

// The name is found in two steps, from the specialty to its item and from the item to its name. A
// specialty without a row gives "?".
std::string DescribeSpecialty(int id) {
    const SpecialtyDataFormat* row = Tables().SpecialtyDB.Find(id);
    return row ? format("{} ： {}", row->itemId, NameIn(Tables().ItemDB, row->itemId)) : "?";
}

// Related types share a colour, and a type that isn't listed falls back to white.
std::string_view ColorOf(TimerEvent::Type type) {
    using enum TimerEvent::Type;
    switch (type) {
        case GoTravel:
        case BackHome: return "#99ff99";
        case Picture: return "#ccffcc";
        case Drift:
        case Return: return "#ff9999";
        case Friend: return "#ccccff";
        case Gift: return "#9999ff";
        default: return "white";
    }
}

// The values each bring their own comma, so 3 and 5 print as "3,5,". A trigger event has no active
// time to show. Its branch writes a line break itself, while the other relies on the one from
// Span.
std::string EventDetails(const EventTimerFormat& event, std::string_view indent, std::string_view timeName) {
    return format("{}evtType = {} / evtId = {}\n", indent, event.evtType, event.evtId) +
           format("  　        value({})\n",
                  Joined(event.evtValue, "", [](int value) { return format("{},", value); })) +
           (event.trigger ? format("    　      {}：（なし)\n", timeName)
                          : format(" 　         {}：{}", timeName, Span(event.activeTime))) +
           format(" 　         追加時刻：{}\n", event.addTime.Format());
}

std::string WaitingEvent(const EventTimerFormat& event) {
    return Coloured(ColorOf(event.evtType),
                    format("<b>　[ID = {}] 発生まで > {}</b>", event.id, Span(event.timeSpanSec)) +
                        EventDetails(event, "  　        ", "Active時間"));
}

// A trigger event doesn't run for a set time, so its heading leaves out the remaining seconds.
std::string ActiveEvent(const EventTimerFormat& event) {
    const std::string heading =
        event.trigger ? format("　[ID = {}] （Trigger）\n", event.id)
                      : format("<b>　[ID = {}] 終了まで > {}</b>", event.id, Span(event.timeSpanSec));
    return Coloured(ColorOf(event.evtType), heading + EventDetails(event, "     　     ", "Active指定時間"));
}

// Takes the list by value on purpose: the sort reorders the copy, and the save record keeps its
// own order.
std::string GoalCounts(std::vector<GoalListFormat> goals) {
    std::ranges::sort(goals, {}, &GoalListFormat::id);
    return Joined(goals, "",
                  [](const GoalListFormat& goal) { return format("<b>{}</b>[{}], ", goal.id, goal.cnt); });
}

std::string Counters() {
    std::string text = format("\n\n【フラグリスト】　[{}] ............. \n", Record().gameFlags.size());
    // The position in gameFlags is also the value of Flag::Type, so renumbering that enum would
    // put the wrong names beside saved counters.
    for (int i = 0; const int value : Record().gameFlags) {
        text += format(" [{}] : <b>{}</b> = {}\n", i, Flag::Type{i}, value);
        ++i;
    }
    return text;
}

// Flags that are already set are dimmed, which leaves the outstanding ones easy to spot. The step
// in the heading is the one from SuperGameMaster, whereas TutorialSteps reads the tutorial
// controller's, so the two may differ.
std::string FirstTimeFlags() {
    const Tutorial::Step saved = SuperGameMaster::GetTutorialStep();
    std::string text =
        format("\n\n【チュートリアル進捗】[save / {}({})] ............. \n", saved, static_cast<int>(saved));
    // Counts through the enum from 0 up to _FlagMax, so its values have to stay without gaps and
    // _FlagMax has to come last.
    for (int i = 0; Tutorial::Flag{i} < Tutorial::Flag::_FlagMax; ++i) {
        const bool set = SuperGameMaster::GetFirstFlag(Tutorial::Flag{i});
        text += DimmedIf(set, format(" [{}] : <b>{}</b> = {}\n", i, Tutorial::Flag{i}, Spelt(set)));
    }
    return text;
}

// Returns an empty text once the tutorial is complete, so the whole section disappears from the
// view.
std::string TutorialSteps() {
    if (SuperGameMaster::tutorial->TutorialComplete()) return "";
    const Tutorial::Step step = SuperGameMaster::tutorial->tutorialStep;
    std::string text = format("\n\n＜チュートリアル中＞ [{}({})] ======== \n", step, static_cast<int>(step));
    // Dims the steps already passed: at step 3, steps 0, 1 and 2 are dim, while 3 and those after
    // it are not.
    for (int k = 0; Tutorial::Step{k} < Tutorial::Step::_StepMax; ++k)
        text += DimmedIf(Tutorial::Step{k} < step, format("  ({}) {}\n", k, Tutorial::Step{k}));
    return text + "================================= \n\n\n";
}

// `owned` comes from the caller and is not counted from `flags`, so a heading that disagrees with
// the ones below it points to a difference between the two sources.
std::string FlagBlock(std::string_view name, int owned, const std::vector<bool>& flags) {
    constexpr int PerLine = 10;
    std::string text = format("\n\n【{}フラグ】[{}] ............. \n", name, owned);
    for (int written = 0; const bool set : flags) {
        text += DimmedIf(!set, set ? "1 " : "0 ");
        // Counts before testing, so the break follows every tenth flag: 23 flags make rows of 10,
        // 10 and 3.
        if (++written % PerLine == 0) text += '\n';
    }
    return text;
}

// An id of -1 marks an empty slot and is dealt with before the lookup. Any other id without an
// item row is shown as a red number, so bad data doesn't pass for an empty slot.
std::string Slots(const std::vector<int>& itemIds, std::string_view emptySlot = "　　　　　　- ,\n") {
    return Joined(itemIds, "", [emptySlot](int id) {
        // The explicit std::string is needed because all returns of the lambda must have the same
        // type.
        if (id == -1) return std::string(emptySlot);
        const ItemDataFormat* item = Tables().ItemDB.Find(id);
        return item ? format("　　　　　{},\n", item->name)
                    : format("　　　　　<color=red>{},</color>\n", id);
    });
}

std::string CloverLines() {
    std::string text = format("\n\n【クローバー生成リスト】　[{}] ~~~~~~~~~~ \n", Record().CloverList.size());
    for (int i = 0; const CloverDataFormat& clover : Record().CloverList) {
        // Only a negative time counts as already generated. A clover at exactly 0 is still listed
        // as waiting, with "0h 0m 0s".
        text += clover.timeSpanSec < 0
                    ? DimmedIf(true, format("　[{}]：（生成済み）\n", i))
                    : Coloured("white", format("<b>　[{}] > {}</b>", i, Span(clover.timeSpanSec, ")")));
        ++i;
    }
    return text;
}

// Strikes the picture's files from `files`.
std::string PictureLine(const std::string& path, bool hasThumbnail, std::vector<std::string>& files) {
    // A stored path may start with a slash. One is removed so that the name can match an entry of
    // `files`.
    const std::string name = path.substr(path.starts_with('/') ? 1 : 0);
    // Removes the name and also tells whether it was there. If the same path is listed twice, the
    // second one is therefore marked as missing.
    const auto strike = [&](const std::string& file) { return std::erase(files, file) > 0; };

    std::string line = path;
    if (!strike(name)) line += " <color=red>[!FILE]</color>";
    // The marks differ in sense: a backup is noted when it exists, a thumbnail when it is absent.
    // For a picture that should have no thumbnail none is looked for, so a stray one stays in
    // `files`.
    if (strike(SaveFiles::BackupOf(name))) line += " <color=orange>[.back]</color>";
    if (hasThumbnail && !strike(PictureIndex::ThumbnailOf(name))) line += " <color=orange>[!.tmb]</color>";
    return line;
}

// Joined puts line breaks only between entries, so a last one is added here unless the section is
// empty. Without a `spell`, the entries are passed on unchanged.
template <class Spell = std::identity>
std::string Section(std::string_view name, const auto& entries, Spell spell = {}) {
    return format("\n[{}] ({}) ---------\n{}{}", name, entries.size(), Joined(entries, "\n", spell),
                  entries.empty() ? "" : "\n");
}

}  // namespace

std::string Reserved(const SceneObject& screens) {
    std::string text = format("version = {} ( {} ) ", Record().version, Record().version_start);
    // In other scenes the listener line is left out altogether, rather than shown as off.
    if (SuperGameMaster::NowScene == Scenes::MainOut)
        text += format("\nListener（IAP/Application）：{} / {}", Listening<IAPListenerPanel>(screens),
                       Listening<ApplicationListenerPanel>(screens));
    text += format("\n\n【予備フラグ】[{}] ............. \n CallBackFlag ：{} \n",
                   Record().reservedFlags.size(), Record().iapCallBackCnt);
    for (int i = 0; const bool set : Record().reservedFlags)
        text += format(" [{}] : {}", i++, DimmedIf(!set, format("{}\n", Spelt(set))));
    return text;
}

std::string Packages() {
    return Info() + PackageLines() +
           OwnedOfPackages("いっぴん", Record().pkg_CollectFlags_Id,
                           [](int id) { return NameIn(Tables().CollectDB, id); }) +
           OwnedOfPackages("めいぶつ", Record().pkg_SpecialtyFlags_Id, DescribeSpecialty) +
           OwnedOfPackages("称号", Record().pkg_AchieveFlags_Id,
                           [](int id) { return NameIn(Tables().AchieveDB, id); });
}

// The standby line is dimmed while standby is false, as its waiting time doesn't apply then. Each
// Span closes its line, which is why the pieces that follow start without a break.
std::string Events() {
    const SaveDataFormat& r = Record();
    return format("【旅行変数】#################### \n  home = {} / drift = {}\n", Spelt(r.home),
                  Spelt(r.drift)) +
           DimmedIf(!r.standby, format(" standbyWait [ {} ] = {}", Spelt(r.standby), Span(r.standbyWait))) +
           format("  restTime = {}  lastTravelTime = {}", Span(r.restTime), Span(r.lastTravelTime)) +
           format("\n【予約イベント】[{}] (evtList_timer) =========== \n", r.evtList_timer.size()) +
           Joined(r.evtList_timer, "", WaitingEvent) +
           format("\n【実行中イベント】[{}] (evtList_active) ========== \n", r.evtList_active.size()) +
           Joined(r.evtList_active, "", ActiveEvent);
}

std::string Flags() {
    const SaveDataFormat& r = Record();
    return format("【到着数リスト】(v1.4.0~)　[{}] ............. \n{}", r.goalList.size(),
                  GoalCounts(r.goalList)) +
           format("\n\n（package）　[{}] ~~~~~ \n{}", r.pkg_GoalList.size(), GoalCounts(r.pkg_GoalList)) +
           Counters() + FirstTimeFlags() + TutorialSteps() +
           FlagBlock("逸品", SuperGameMaster::Count_CollectionFlag(0), r.collectFlags) +
           FlagBlock("名物", SuperGameMaster::Count_SpecialtyFlag(0), r.specialtyFlags);
}

std::string Bag() {
    const SaveDataFormat& r = Record();
    return format("【支度リスト】 (bagList/DeskList) ~~~~~~~~~~~ \n　かばん：\n{}　つくえ：\n{}",
                  Slots(r.bagList, "　　　　　- ,\n"), Slots(r.deskList)) +
           format("\n~~~~~~~~~（仮想リスト）~~~~~~~~~\n　かばん：\n{}　つくえ：\n{}",
                  Slots(r.bagList_virtual), Slots(r.deskList_virtual)) +
           CloverLines();
}

// The order of the steps matters: the temporary and album sections strike names from `files` while
// they are written, so OtherFile has to be built last to show just the files that neither list
// claims.
std::string Pictures() {
    const SaveManager& saves = *SuperGameMaster::saveMgr;
    std::vector<std::string> files = Files::Get().List(Define::SaveName_Binary_PicDir());
    // Looks for the ending anywhere in the name and not only at its end, so a name that carries a
    // further suffix is kept as well.
    std::erase_if(
        files, [](const std::string& name) { return name.find(PictureIndex::PictureEnding) == name.npos; });

    std::string text = Section("tmpID", saves.tmpPictureId());
    text += Section("tmpPath", saves.TmpPictures(), [&](const SaveManager::TmpPicture& postcard) {
        return PictureLine(postcard.tmp_Path, false, files);
    });
    text += Section("albumPath", saves.album_Path,
                    [&](const auto& path) { return PictureLine(path, true, files); });
    return text + Section("OtherFile", files);
}

}  // namespace StateViews

/*
 * Compares the texts of the debug views with small hand-made inputs, and checks what a wipe
 * deletes and reports. The text tests put effects, records or trips in place and look for a
 * fragment or for the whole printout, colour tags included. The wipe tests save a real picture
 * first, so that there is something to delete, and two of them collect the journal lines that
 * start with "[Wipe]". Tables and saves are reached through SuperGameMaster, so a change made by a
 * test is seen by the view it calls.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "data/master/ScriptableDataBase.h"
#include "data/save/SaveManager.h"
#include "debug/DebugText.h"
#include "debug/map/BagSummary.h"
#include "debug/map/TripTexts.h"
#include "debug/menu/Wipe.h"
#include "debug/state/StateViews.h"
#include "platform/core/Journal.h"
#include "platform/storage/Files.h"
#include "support/FailingFiles.h"
#include "support/TestGame.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Type = Item::EffectType;
using Elm = Item::EffectElm;
using Code = TravelSimulator::EventCode;

namespace {

class DebugTools : public testing::Test {
protected:
    // Of a bag that holds one item with these effects.
    static std::string Summary(const std::vector<TravelSimulator::ItemEffect>& effects) {
        // Borrows the first row of the item table and resets all but its id, so effects of an
        // earlier case do not add to the next. The three lists run in parallel: entry i of type,
        // element and value together form one effect.
        ItemDataFormat& item = SuperGameMaster::sDataBase->ItemDB.data.front();
        item = {.id = item.id};
        for (const auto& [type, elm, value] : effects) {
            item.effectType.push_back(type);
            item.effectElm.push_back(elm);
            item.effectValue.push_back(value);
        }
        // The item fills the first of four slots; -1 leaves the others empty.
        return BagSummary({item.id, -1, -1, -1}).Text();
    }

    TestGame game;
};

TEST_F(DebugTools, TheBagSummaryAddsEffectsUp) {
    // Used in two cases: alone its 20 shows as 0%, beside a campaign effect it shows as 20% in the
    // winter line.
    const TravelSimulator::ItemEffect winterFriend{Type::FRIENDSHIP, Elm::F_1_WINTER, 20};
    // Worked sums for the cases: the fixed HP bonus of 20 lifts both ends of 100 and the random 30
    // only the upper one, giving 120 to 150. The west effects give -2 - 1 + 5 = 2. Two sea speeds
    // make 125, of which the 25 above 100 is halved to 12. The two normal events, 2 and 1, do not
    // add up to 3: the text shows 2.
    const struct {
        std::vector<TravelSimulator::ItemEffect> effects;
        // Just a fragment of the summary, with enough of its neighbours to tell which column it
        // stands in.
        const char* shows;
    } cases[]{
        {{{Type::HP, Elm::H_UP, 20}, {Type::HP, Elm::H_UP_RND, 30}}, " HP：120 ~ 150(+20 ~ 50%)"},
        {{{Type::AREA_DECIDE, Elm::A_WEST, -2},
          {Type::AREA_DECIDE, Elm::A_WEST, -1},
          {Type::AREA_DECIDE, Elm::A_WEST, 5}},
         "：0% <color=orange> 確定2 </color>0% "},
        // Half of 25 goes to the even side.
        {{{Type::WAY_SPEED, Elm::W_SEA, 75}, {Type::WAY_SPEED, Elm::W_SEA, 50}}, "<color=teal>12% "},
        {{{Type::EVT_WAY, Elm::E_NORMAL, 2}, {Type::EVT_WAY, Elm::E_NORMAL, 1}}, "<color=grey>2</color>,\n"},
        {{{Type::FRIENDSHIP, Elm::F_NONE, -1}, {Type::FRIENDSHIP, Elm::F_NONE, 10}},
         "【初期地点確定】ランダム"},
        {{winterFriend}, "]：0% 0% 0%（"},
        {{{Type::AREA_DECIDE, Elm::A_PROMO, 100001}, winterFriend}, "WINTER 補正値：0% 20% 0%（"},
        // A campaign value that lies in no area.
        {{{Type::AREA_DECIDE, Elm::A_PROMO, 777001}}, "0% (+0% )"},
    };
    for (const auto& [effects, shows] : cases) EXPECT_THAT(Summary(effects), HasSubstr(shows));
}

TEST_F(DebugTools, TheViewsPointOutWhatTheTablesLack) {
    game.Record().pkgList = {900000};
    game.Record().pkg_CollectFlags_Id = {900001};
    game.Record().bagList[0] = 8765;
    // A package id without a table row is marked in red, while an id in the collected list is
    // printed bare, with the line ending right after it.
    EXPECT_THAT(StateViews::Packages(), HasSubstr("<color=red> > 900000 [1/0] (not Found Package !!)"));
    EXPECT_THAT(StateViews::Packages(), HasSubstr(" > 900001\n"));
    EXPECT_THAT(StateViews::Bag(), HasSubstr("<color=red>8765,</color>"));
}

TEST_F(DebugTools, ACopyDoesNotPassForAMissingPicture) {
    ASSERT_TRUE(SuperGameMaster::SavePictureList(true, Bitmap({4, 4}, Bitmap::Format::Rgba), {2024, 5, 1}));
    const std::string name = SuperGameMaster::saveMgr->album_Path.at(0);
    EXPECT_THAT(StateViews::Pictures(), Not(HasSubstr("[!FILE]")));
    // Deletes the picture but not its copy. The view must still report the file as missing and
    // name the copy separately.
    Files::Get().Remove(Define::SaveName_Binary_PicDir() + name);
    EXPECT_THAT(StateViews::Pictures(),
                HasSubstr(name + " <color=red>[!FILE]</color> <color=orange>[.back]"));
}

TEST_F(DebugTools, AWipeLeavesNoPictureOnDiskOrInMemory) {
    SaveManager& saves = *SuperGameMaster::saveMgr;
    ASSERT_TRUE(SuperGameMaster::SavePictureList(true, Bitmap({4, 4}, Bitmap::Format::Rgba), {2024, 5, 1}));
    // Fills the store in memory as well, with the bytes of the picture just saved; without it the
    // last check would pass even if the wipe left that store alone.
    ASSERT_TRUE(saves.AddTmpPicture(3, SuperGameMaster::GetPictureByte(true, 0).value()));

    WipeGameData();
    EXPECT_FALSE(Files::Get().Exists(Define::SaveName_Binary_PicDir()));
    EXPECT_THAT(StateViews::Pictures(), Not(HasSubstr("(1)")));
    EXPECT_TRUE(saves.TmpPictures().empty());
}

// A save that cannot even be looked at does not stop the deletions after it. Files that are simply not there
// are no error.
TEST_F(DebugTools, AWipeGoesOnPastAFileItCannotDelete) {
    const std::string save = Define::SaveName_Binary();
    ASSERT_TRUE(SuperGameMaster::SavePictureList(true, Bitmap({4, 4}, Bitmap::Format::Rgba), {2024, 5, 1}));
    Files::Get().Remove(save);
    // A link to itself cannot be resolved, so asking about the path fails with an error instead of
    // "not there". The real save has to be removed first, because a link cannot be created over an
    // existing file.
    std::filesystem::create_symlink(save, save);
    std::vector<std::string> complaints;
    Journal::SetListener([&](Journal::Level, std::string_view line) {
        if (line.starts_with("[Wipe]")) complaints.emplace_back(line);
    });

    WipeGameData();
    EXPECT_FALSE(Files::Get().Exists(Define::SaveName_Binary_PicDir()));
    // Exactly one complaint, naming the save: the picture folder went without one.
    EXPECT_THAT(complaints, ElementsAre(HasSubstr(save)));

    // Removes the link itself, not a target. The second wipe then finds nothing to delete and has
    // to stay silent.
    std::filesystem::remove(save);
    complaints.clear();
    WipeGameData();
    // The listener refers to the local vector, so it is taken off before that vector goes out of
    // scope.
    Journal::SetListener({});
    EXPECT_THAT(complaints, IsEmpty());
}

// The wipe goes through the Files in force, as every other file of the game does.
TEST_F(DebugTools, AWipeThatTheDiskRefusesSaysSo) {
    const std::string save = Define::SaveName_Binary();
    ASSERT_TRUE(SuperGameMaster::SavePictureList(true, Bitmap({4, 4}, Bitmap::Format::Rgba), {2024, 5, 1}));
    // Without a save on disk there would be nothing to refuse, and the complaint expected below
    // could not come.
    ASSERT_TRUE(Files::Get().Exists(save));
    // Put in place after the picture and the save are written, because from here on writes to the
    // save are refused.
    FailingFiles disk;
    disk.FailWritesOf(save);
    std::vector<std::string> complaints;
    Journal::SetListener([&](Journal::Level, std::string_view line) {
        if (line.starts_with("[Wipe]")) complaints.emplace_back(line);
    });

    WipeGameData();
    Journal::SetListener({});
    EXPECT_TRUE(Files::Get().Exists(save));
    EXPECT_FALSE(Files::Get().Exists(Define::SaveName_Binary_PicDir()));
    EXPECT_THAT(complaints, ElementsAre(HasSubstr(save)));
}

TEST_F(DebugTools, TheMapPrintsWhatTheTablesLeaveOut) {
    // From the start to the start: a route without an edge.
    const TravelSimulator::Travel stayed{.route = {3000}};
    // Each pair is an id and a count. The bracket lists them as they are and leaves out a count of
    // 1. In the second part -1 and -2 get their own words with the count, 10001 becomes row 1 of
    // the collection table, and 30000 and 130000 leave empty places between the commas.
    EXPECT_EQ(TripTexts::Finds(stayed, {{-1, 3}, {-2, 1}, {10001, 1}, {30000, 2}, {130000, 1}}),
              "取得結果：route (3000+) [0] ⇒ item[-1(*3),-2,10001,30000(*2),130000] "
              "（<color=green>みつ葉*3</color>,<color=olive>福引き*1</color>,<color=red>【" +
                  DebugText::NameIn(SuperGameMaster::sDataBase->CollectDB, 1) + "】</color>,,）");
    EXPECT_EQ(TripTexts::Route(stayed), "移動ノード：1 / (3000+) 0  [cost:0]\n\n");
    // A node that no table knows.
    EXPECT_EQ(TripTexts::DescribeNode(987), "ノード [987] Type：NONE / Path：0 / specialty： [] () \n");
}

TEST_F(DebugTools, TheTimelineNamesTheCompanionOnceItHasJoined) {
    const TravelSimulator::Travel trip{.cost = 75, .route = {0, 100, 10}};
    // Each time is the span since the event before, not a clock time: 0, 35, 20, 70 and 5 run up
    // to 0, 35, 55, 125 and 130 minutes, hence 2 hours 10 at the end. The companion joins at 55,
    // so the goal line carries the name and the photo line before it does not.
    const std::string text = TripTexts::Timeline(trip, {{.time = 0, .code = Code::START, .val = 0},
                                                        {.time = 35, .code = Code::Picture_Normal, .val = 1},
                                                        {.time = 20, .code = Code::Traveler, .val = 1},
                                                        {.time = 70, .code = Code::GOAL, .val = 10},
                                                        {.time = 5, .code = Code::Camp}});
    const std::string companion = DebugText::NameIn(SuperGameMaster::sDataBase->PCharaDB, 1);
    EXPECT_EQ(text,
              "\n経路：\n[0-100-10] [cost:75]\n\nイベント：\n"
              "<color=yellow>0分(+0)　★ 出発（地点：0)</color>\n"
              "<color=lime>35分(+35)　■ 写真：通常（道：1)</color>\n"
              "<color=cyan>55分(+20)　▲ 道連れ（キャラ：" +
                  companion +
                  ")</color>\n"
                  "<color=yellow>125分(+70)　★ 目的地到着（地点：10) [" +
                  companion +
                  "]</color>\n"
                  "<color=white>130分(+5)　</color>\n"
                  "\n合計時間：2時間 10分\n\n");
}

TEST_F(DebugTools, TheStateViewsMarkTriggersAndBreakFlagsIntoTens) {
    game.Record().evtList_active = {
        {.id = 7, .timeSpanSec = 90, .evtType = TimerEvent::Type::Picture, .evtValue = {2}, .trigger = true}};
    EXPECT_THAT(StateViews::Events(), HasSubstr("<color=#ccffcc>　[ID = 7] （Trigger）\n"));
    EXPECT_THAT(StateViews::Events(), HasSubstr("Active指定時間：（なし)\n"));

    game.Record().collectFlags.assign(100, false);
    game.Record().collectFlags[10] = true;
    const std::string flags = StateViews::Flags();
    // Cuts out one block, from its heading to the next, so that line breaks of other flag blocks
    // are not counted.
    const std::string block = flags.substr(flags.find("【逸品フラグ】"),
                                           flags.find("【名物フラグ】") - flags.find("【逸品フラグ】"));
    // 100 flags in rows of ten make 10 lines; the other three breaks belong to the block's frame.
    EXPECT_EQ(std::ranges::count(block, '\n'), 10 + 3);
    // Flag 10 opens the second row: row label 1, then column 0 in the colour of a set flag.
    EXPECT_THAT(block, HasSubstr("</color>\n1 <color=#555555>0 </color>"));
}

}  // namespace

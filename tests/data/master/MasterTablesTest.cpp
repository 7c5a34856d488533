/*
 * Checks the game's master tables, the languages laid over them, and the settings, versions and id
 * ranges that Define answers for. Tests that need other content write it into a temporary folder
 * and pass that as an overlay; others change the rows of a small game's tables directly. Each test
 * builds its own game or world, so a switch of language or an added row does not reach the next
 * one.
 */
#include <gmock/gmock.h>

#include "data/master/Define.h"
#include "data/master/Text.h"
#include "foundation/util/Version.h"
#include "platform/core/Journal.h"
#include "platform/ui/Label.h"
#include "support/SmallGame.h"

namespace {

using Lang::TextDB;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(MasterTables, AMistakeNamesItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"{id: 1, prise: 5}", "prise"},
        {"{id: 1, type: Lunch}", "Lunch"},
        {"{id: 1, img: items/nothing}", "items/nothing"},
        {"{id: 1, effectType: [HP], effectElm: [H_UP]}", "differ in length"},
    };
    for (const auto& [row, complaint] : cases) {
        const TempFolder content;
        // The row under test always lands on the third line of the file, which is the line the
        // message has to name.
        content.Write("tables/ItemDataBase.yaml", std::string("data:\n  - {id: 0}\n  - ") + row);
        const TestWorld world({.overlays = {content.Path(), "fixtures/small-map"}});
        EXPECT_THAT(
            [] { SceneObject::Create("").Add<ScriptableDataBase>(); },
            ThrowsMessage<ContentError>(AllOf(HasSubstr("ItemDataBase.yaml:3"), HasSubstr(complaint))));
    }
}

TEST(MasterTables, AreasAreBoundedByTheNextOnesBase) {
    const SmallGame game;
    const auto& db = game.Tables();
    EXPECT_EQ(db.get_NodeDB_AreaName_forId(1999), "West");
    EXPECT_EQ(db.get_NodeDB_AreaIndex_Next_forId(1005), 100000);
    EXPECT_EQ(db.get_NodeDB_AreaIndex_Next_forName("Winter"), 99999999);
    EXPECT_EQ(db.get_NodeDB_AreaIndex_forId(5001), -1);
    EXPECT_THAT(db.getList_NodeDB_prefIds(20), ElementsAre(2, 20, 50));
    EXPECT_THAT(db.getList_NodeGoalItemPer(SmallGame::Bun).value(), ElementsAre(10, 0, 1, 0, 0));
    // An item without such a list gives no value at all, which differs from a list of zeros.
    EXPECT_FALSE(db.getList_NodeGoalItemPer(SmallGame::Lamp));
}

TEST(MasterTables, TheFirstMatchWinsAndAnEmptyTagMatchesNothing) {
    const SmallGame game;
    auto& db = game.Tables();
    // This row shares id 0 with an earlier one, so a search by id must still stop at "lane". Its
    // empty tag equals the one looked up below, which nevertheless finds nothing.
    db.PTagDB.data.push_back({.id = 0, .tag = ""});
    EXPECT_EQ(db.get_PictureTagDB_forId(0)->tag, "lane");
    EXPECT_FALSE(db.get_PictureTagDB_forTag(""));
    EXPECT_EQ(db.search_PictureTagDBIndex_forId(99), -1);
}

TEST(Language, ArgumentsFillPlaceholdersButNeverFormOne) {
    const SmallGame game;
    // Each row is a text, its id and the number of arguments it takes.
    game.Tables().TextDB.data = {{"#0 and #1, #0 #2", 1, 2}, {"No. #0", 2, 0}};
    // The # and the backslash of an argument turn into their full-width forms, so the inserted #1
    // is not filled with the 7. The row takes two arguments, so the third is ignored and #2 stays.
    EXPECT_EQ(Text(TextDB{1}, "#1\\", 7, "extra"), "＃1＼ and 7, ＃1＼ #2");
    EXPECT_EQ(Text(TextDB{1}, "a"), "a and #1, a #2");
    EXPECT_EQ(Text(TextDB{1}), "#0 and #1, #0 #2");
    // A row that takes no arguments keeps its #0 even when one is given.
    EXPECT_EQ(Text(TextDB{2}, "a"), "No. #0");
    EXPECT_EQ(Text(TextDB{3}), "");
}

TEST(Language, TheDevicesLanguageIsLanguageZero) {
    for (const auto& [device, tail] : {std::pair{"ja", "_ja"}, {"en", "_en"}, {"fr", "_en"}}) {
        const SmallGame game({.host = {.language = device}});
        game.Tables().Set_Language(1);
        // No language 42 is known, and language 0 is in force afterwards. It follows the device,
        // and a French one gets the English images.
        game.Tables().Set_Language(42);
        EXPECT_EQ(game.Tables().langId, 0);
        EXPECT_THAT(game.Tables().GetSprite_TextImgSA(Lang::TextImgSA::Btn_Save).name, HasSubstr(tail))
            << device;
    }
}

TEST(Language, ASwitchRewordsTablesAndPhrasesOrChangesNothing) {
    const TempFolder content;
    const std::string folder = "text/Language/_ja/";
    content.Write(folder + "TextReplaceDataBase_ja.yaml",
                  "data: [{id: ItemDB_name, format: [{id: 0, text: パン}, {id: 77, text: なし}]}]");
    content.Write(folder + "Phrases_ja.yaml", "Hello: こんにちは");
    const SmallGame game({.overlays = {content.Path()}});
    auto& db = game.Tables();
    const std::string english = Text(TextDB::Clover);

    // The table now lists this language, but the test writes no texts for it. The switch must then
    // leave both the language and the wording alone.
    db.LangDB.data.push_back({.id = 2, .tail = "_xx"});
    db.Set_Language(2);
    EXPECT_EQ(db.langId, 0);
    EXPECT_EQ(Text(TextDB::Clover), english);

    db.Set_Language(1);
    EXPECT_NE(Text(TextDB::Clover), english);
    EXPECT_EQ(db.get_ItemDB_forId(SmallGame::Bun)->name, "パン");
    EXPECT_EQ(Label::Translate("Hello"), "こんにちは");
}

TEST(Language, ARowForATableThatIsNotKnownIsSkippedWithAWarning) {
    const TempFolder content;
    // A row may name its table by number or by name: 10 reaches the same names as ItemDB_name. The
    // 99 and ItemDB_colour match no table, and each costs one warning without stopping the rows
    // after it.
    content.Write("text/Language/_ja/TextReplaceDataBase_ja.yaml", R"(data:
  - {id: 99, format: [{id: 0, text: 九十九}]}
  - {id: ItemDB_colour, format: [{id: 0, text: 茶色}]}
  - {id: 10, format: [{id: 0, text: パン}]}
  - {id: ItemDB_info, format: [{id: 0, text: ふわふわ}]})");
    const SmallGame game({.overlays = {content.Path()}});
    std::vector<std::string> warnings;
    Journal::SetListener([&](Journal::Level level, std::string_view line) {
        if (level == Journal::Level::Warning) warnings.emplace_back(line);
    });
    auto& db = game.Tables();
    db.Set_Language(1);
    // The listener refers to the local list of warnings, so it is taken out before that list goes
    // away.
    Journal::SetListener({});

    EXPECT_EQ(db.langId, 1);
    EXPECT_EQ(db.get_ItemDB_forId(SmallGame::Bun)->name, "パン");
    EXPECT_EQ(db.get_ItemDB_forId(SmallGame::Bun)->info, "ふわふわ");
    EXPECT_THAT(warnings, ElementsAre("[ScriptableDataBase] 不明な言語データです",
                                      "[ScriptableDataBase] 不明な言語データです"));
}

TEST(Define, AddressesComeFromTheSettings) {
    const Settings none;
    // Define takes no settings as an argument; it answers from the Settings object made last, so
    // the order of these lines matters.
    EXPECT_EQ(Define::SERVER_GETTIME_URL(), "");
    EXPECT_EQ(Define::URL_Tarm_Android(), "page:terms");

    const Settings example(Yaml::Load("../settings.example.yaml"));
    EXPECT_EQ(Define::SERVER_GETTIME_URL(), "https://time.example.org/get_time.php");
    EXPECT_EQ(Define::URL_Tarm_iOS(), "https://www.example.org/terms");
}

TEST(Define, AVersionTextBecomesOneNumber) {
    using LocalApplication::Util::VersionStringToFloat;
    // Each part between dots is read as a whole number, and those after the first are joined
    // behind one point. So "1.05" gives 1 and 5, hence 1.5, while "1.0.5" gives 1, 0 and 5, hence
    // 1.05. Text around the number is passed over.
    const std::pair<const char*, float> cases[] = {{"1.8.9", 1.89f}, {"ver 1.2.3 beta", 1.23f},
                                                   {"1.05", 1.5f},   {"1.0.5", 1.05f},
                                                   {"1.10", 1.1f},   {".5", 5},
                                                   {"1.", 1}};
    for (const auto& [text, number] : cases) EXPECT_EQ(VersionStringToFloat(text), number) << text;
    EXPECT_THROW(VersionStringToFloat("beta"), std::invalid_argument);
    // The second part is too large for an int.
    EXPECT_THROW(VersionStringToFloat("1.99999999999"), std::out_of_range);

    using LocalApplication::Util::VersionFloatToString;
    for (const auto& [number, text] : {std::pair{1.89f, "1.8.9"}, {1.05f, "1.0.5"}, {1.1f, "1.1.0"}})
        EXPECT_EQ(VersionFloatToString(number), text) << number;

    const TestWorld world({.host = {.version = "1.2.1"}});
    EXPECT_EQ(Define::VERSION(), 1.21f);
}

// A package's collectibles run on past the border at which the base game's end.
TEST(Define, AnIdTellsItsPackageAndWhetherItNamesACollectible) {
    // The package is the id rounded down to a multiple of 100000, and collectibles start 10000
    // above it: 103000 falls short, 110000 does not. In the base game, ids from 30000 on are past
    // the collectibles yet still count as collectible.
    const struct {
        int id, package;
        bool collectible, pastTheCollectibles;
    } cases[] = {{Define::CouponID, 0, false, false},
                 {9999, 0, false, false},
                 {10000, 0, true, false},
                 {29999, 0, true, false},
                 {30000, 0, true, true},
                 {99999, 0, true, true},
                 {103000, 100000, false, false},
                 {110000, 100000, true, false},
                 {130000, 100000, true, false},
                 {199999, 100000, true, false},
                 {210000, 200000, true, false}};
    for (const auto& [id, package, collectible, pastTheCollectibles] : cases) {
        EXPECT_EQ(Define::PackageOf(id), package) << id;
        EXPECT_EQ(Define::IsCollectible(id), collectible) << id;
        EXPECT_EQ(Define::IsPastTheCollectibles(id), pastTheCollectibles) << id;
    }
}

}  // namespace

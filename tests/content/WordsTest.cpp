/*
 * Checks the words that a player reads, in English and in Japanese, against the enums, the tables,
 * the layouts and the game's own source. EachLanguage loads the content once for each language and
 * compares it with the language's files, while RealWords works on the content as loaded by
 * default. Whether a text is in the right language is judged by its characters alone. The test of
 * the code's dialogs reads ../src, so the program has to run from a directory beside it.
 */
#include <filesystem>
#include <fstream>
#include <regex>

#include "content/ContentTest.h"
#include "data/master/TableFiles.h"
#include "data/master/Text.h"
#include "platform/core/Utf8.h"
#include "platform/ui/Label.h"

namespace {

// One character between U+3001 and U+FFEF is enough. The range holds kana, kanji and full-width
// forms, but also other scripts such as Hangul, so this only serves to tell Japanese from English.
bool IsJapanese(std::string_view text) {
    return std::ranges::any_of(Utf8::Decode(text), [](char32_t c) { return c >= U'、' && c <= U'\uFFEF'; });
}

// FileOf("TextDataBase", "en") gives text/Language/_en/TextDataBase_en.yaml.
std::string FileOf(std::string_view table, std::string_view language) {
    return fmt::format("text/Language/_{1}/{0}_{1}.yaml", table, language);
}

// Finds the marks #0 to #9, each counted once however often it occurs. A mark has a single digit:
// #12 would be taken for #1.
std::set<int> Placeholders(const std::string& text) {
    std::set<int> numbers;
    for (int number = 0; number <= 9; ++number)
        if (text.find(fmt::format("#{}", number)) != std::string::npos) numbers.insert(number);
    return numbers;
}

using Column = std::map<int, std::string>;

// Keyed by id, so that columns can be compared whatever the order of their rows. Two rows with one
// id would leave only the later, but IdsAndNamesAreUnique rules that out.
template <class Row>
Column ColumnOf(const Table<Row>& table, std::string Row::*words) {
    Column column;
    for (const Row& row : table.data) column[row.id] = row.*words;
    return column;
}

// A table that a language file rewords must be listed here, or RewordsEveryRowOfEveryTable fails
// for it.
std::map<Lang::TextReplaceDB, Column> RewordableColumns(const ScriptableDataBase& db) {
    using enum Lang::TextReplaceDB;
    return {{CharaDB_name, ColumnOf(db.CharaDB, &CharacterDataFormat::name)},
            {ItemDB_name, ColumnOf(db.ItemDB, &ItemDataFormat::name)},
            {ItemDB_info, ColumnOf(db.ItemDB, &ItemDataFormat::info)},
            {ShopDB_info, ColumnOf(db.ShopDB, &ShopDataFormat::info)},
            {MailEvtDB_title, ColumnOf(db.MailEvtDB, &MailEventFormat::title)},
            {CollectDB_name, ColumnOf(db.CollectDB, &CollectionDataFormat::name)},
            {CollectDB_place, ColumnOf(db.CollectDB, &CollectionDataFormat::place)},
            {CollectDB_info, ColumnOf(db.CollectDB, &CollectionDataFormat::info)},
            {SpecialtyDB_place, ColumnOf(db.SpecialtyDB, &SpecialtyDataFormat::place)},
            {AchieveDB_name, ColumnOf(db.AchieveDB, &AchieveDataFormat::name)},
            {ReqDB_name, ColumnOf(db.ReqDB, &RequestMusicDataFormat::name)},
            {PassDB_title, ColumnOf(db.PassDB, &PassportDataFormat::title)},
            {PassDB_info, ColumnOf(db.PassDB, &PassportDataFormat::info)}};
}

class EachLanguage : public ContentTest, public testing::WithParamInterface<std::string> {
protected:
    EachLanguage() : ContentTest(GetParam()) {}

    // Works both ways: in English one Japanese character fails, and in Japanese a text without any
    // does.
    void ExpectInTheLanguage(const std::string& text) const {
        EXPECT_EQ(IsJapanese(text), GetParam() == "ja") << text;
    }
};

// The language becomes the end of the test's name, where only letters, digits and underscores are
// allowed.
INSTANTIATE_TEST_SUITE_P(RealWords, EachLanguage, testing::Values("en", "ja"),
                         [](const auto& run) { return run.param; });

TEST_P(EachLanguage, HasEveryTextWithItsPlaceholders) {
    for (const auto& [name, id] : EnumMembers<Lang::TextDB>()) {
        const TextDataFormat* row = db.TextDB.Find(id);
        ASSERT_TRUE(row) << name;
        // The number after the last double underscore is the count of arguments: a name ending in
        // __1 needs a row whose arg is 1. Names without the mark are not checked for it.
        if (const auto mark = name.rfind("__"); mark != name.npos) {
            EXPECT_EQ(name.substr(mark + 2), std::to_string(row->arg)) << name;
        }
    }

    const auto english = ReadTextTable(FileOf("TextDataBase", "en"));
    // Equal counts, together with unique ids that all occur in the English file, mean that both
    // languages have the same texts.
    EXPECT_EQ(db.TextDB.Count(), english.Count());
    for (const auto& [text, id, arg] : db.TextDB.data) {
        SCOPED_TRACE(id);
        EXPECT_EQ(CountOf(db.TextDB, &TextDataFormat::id, id), 1);
        EXPECT_EQ(arg, english.CopyOf(id).value().arg);
        // An arg of 2 wants {0, 1}, so the text must hold #0 and #1 and no other mark.
        std::set<int> wanted;
        for (int number = 0; number < arg; ++number) wanted.insert(number);
        EXPECT_EQ(Placeholders(text), wanted);
        // A text without a space, or with two or more placeholders, is not judged. A single word
        // or a bare pattern of numbers may thus be the same in both languages.
        if (text.find(' ') != text.npos && arg < 2) ExpectInTheLanguage(text);
    }
}

TEST_P(EachLanguage, HasEveryTextImageAndPage) {
    for (const auto& [name, id] : EnumMembers<Lang::TextImgSA>())
        EXPECT_TRUE(name == "None" || db.GetSprite_TextImgSA(Lang::TextImgSA{id})) << name;
    EXPECT_THAT(db.TextImgSA, testing::EndsWith(GetParam()));
    for (const auto page : {"terms", "privacy", "legal", "faq"})
        EXPECT_TRUE(assets.Locate(fmt::format("pages/_{}/{}.html", GetParam(), page))) << page;
}

TEST_P(EachLanguage, RewordsEveryRowOfEveryTable) {
    std::map<Lang::TextReplaceDB, Column> replacements;
    const auto table = ReadTextReplaceTable(FileOf("TextReplaceDataBase", GetParam()));
    const auto columns = RewordableColumns(db);
    for (const auto& [id, entries] : table.data) {
        // The game would skip a row for a table that it does not know.
        EXPECT_TRUE(columns.contains(id)) << EnumName(id);
        for (const auto& entry : entries) {
            // Inserting fails when the id is there already, so two entries for one row are caught.
            EXPECT_TRUE(replacements[id].emplace(entry.id, entry.text).second) << entry.text;
            ExpectInTheLanguage(entry.text);
        }
    }
    // The comparison covers both directions: each row needs its entry, and each entry its row. For
    // a table that the file lacks, replacements[id] gives an empty column, which differs from one
    // with rows.
    for (const auto& [id, column] : columns)
        EXPECT_THAT(column, testing::ContainerEq(replacements[id])) << EnumName(id);

    // These have no replacements, and take the phrases as the language loads.
    for (const auto& title : db.AchieveDB.data) ExpectInTheLanguage(title.info);
    // A promotion's message is the name of a picture, so it has no language.
    for (const auto& mail : db.MailEvtDB.data)
        if (mail.mailEvt != Mail::EvtId::Promotion) ExpectInTheLanguage(mail.message);
}

TEST_P(EachLanguage, FitsEachMailIntoTheSaveFile) {
    std::vector<std::string> lines;
    for (const auto& mail : db.MailEvtDB.data) lines.insert(lines.end(), {mail.title, mail.message});
    // The titles of the guests' mails are put together with a name, so each guest is tried with
    // both.
    for (const auto& guest : db.CharaDB.data)
        for (const auto title : {Lang::TextDB::EventTimerManager_ActiveMath_Gift__1,
                                 Lang::TextDB::ResultPanel_LoadMessage_Friend_LeafletTitle__1})
            lines.push_back(Text(title, guest.name));
    // The limit is in bytes. A kana takes three in UTF-8, so twelve of them fit with 36 bytes, and
    // a thirteenth would make 39.
    for (const auto& line : lines) EXPECT_LE(line.size(), 38u) << line;
}

using RealWords = ContentTest;

TEST_F(RealWords, TheEnglishReplacementsRepeatTheTables) {
    const auto asWritten = RewordableColumns(SceneObject::Create("Tables").Add<ScriptableDataBase>());
    for (const auto& [id, column] : RewordableColumns(db))
        EXPECT_THAT(column, testing::ContainerEq(asWritten.at(id))) << EnumName(id);
}

// The Japanese string literals in statements that hand something to a dialog, a label or a mail.
std::vector<std::string> ShownLiterals(const std::filesystem::path& file) {
    // Matches a call of one of these names, or an assignment to a member called text. A new
    // function that shows words has to be added, or its literals go unchecked.
    static const std::regex shows(
        R"(\b(Tell|TellTimed|Ask|Present|Explain|Translate|OpenMail)\(|(\.|->)text =)");
    static const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re"), join(R"("\s+")"), lineBreak(R"(\\n)");

    std::vector<std::string> literals;
    std::ifstream source(file);
    // Reading up to each semicolon gives whole statements, even over several lines. A semicolon
    // inside a literal would cut it in two.
    for (std::string statement; std::getline(source, statement, ';');) {
        if (!IsJapanese(statement) || !std::regex_search(statement, shows)) continue;
        // Neighbouring literals are one string to the compiler, so they are joined before the
        // search. The iterators below point into the statement, which therefore must not change
        // during the loop.
        statement = std::regex_replace(statement, join, "");
        for (std::sregex_iterator found(statement.begin(), statement.end(), literal), end; found != end;
             ++found)
            if (IsJapanese(found->str(1)))
                literals.push_back(std::regex_replace(found->str(1), lineBreak, "\n"));
    }
    return literals;
}

TEST_F(RealWords, AnEnglishPlayerMeetsNoneOfTheCodesJapanese) {
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("../src")) {
        if (!entry.is_regular_file() || entry.path().string().starts_with("../src/debug/")) continue;
        for (const std::string& literal : ShownLiterals(entry.path())) {
            // Only the debug program shows these.
            if (literal.starts_with("デバッグ")) continue;
            // Counted for each literal and not for each pack.
            ++checked;
            // The one number that a literal takes is a pack's clover.
            for (const auto& [pack, clover] : Define::PayStrDict)
                EXPECT_FALSE(IsJapanese(Label::Translate(fmt::format(fmt::runtime(literal), clover))))
                    << entry.path() << ": " << literal;
        }
    }
    // Without a minimum, a search that finds nothing would pass.
    EXPECT_GE(checked, 5) << "the search has stopped finding the dialogs";
}

// What the layouts' labels say to begin with.
void CollectCaptions(const Yaml& node, std::set<std::string>& captions) {
    if (node.Is(Yaml::Kind::List))
        for (const Yaml& item : node.Items()) CollectCaptions(item, captions);
    if (!node.Is(Yaml::Kind::Map)) return;
    // Only a text directly under a Label is taken. The set keeps a caption that several labels
    // share once.
    if (const Yaml* text = node.Key() == "Label" ? node.Find("text") : nullptr) captions.insert(text->Text());
    for (const Yaml& entry : node.Entries()) CollectCaptions(entry, captions);
}

TEST_P(EachLanguage, TranslatesTheLayoutsCaptions) {
    // A caption counts as words if it has two small letters in a row: "Shop" is judged, while "OK"
    // or "x3" is not, unless it holds Japanese.
    const std::regex word("[a-z]{2}"), forDevelopers("[Dd]ebug|/Test|/prefabs/");
    for (const std::string& file : assets.List("layouts")) {
        if (std::regex_search(file, forDevelopers)) continue;
        SCOPED_TRACE(file);
        std::set<std::string> captions;
        CollectCaptions(assets.ReadYaml(file), captions);
        for (const auto& caption : captions)
            if (IsJapanese(caption) || std::regex_search(caption, word))
                ExpectInTheLanguage(Label::Translate(caption));
    }
}

}  // namespace

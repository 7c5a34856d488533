// The language switch of ScriptableDataBase, and its lookups of words.
#include <algorithm>

#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "data/master/ScriptableDataBase.h"
#include "data/master/TableFiles.h"
#include "data/master/Text.h"
#include "platform/assets/Assets.h"
#include "platform/core/Journal.h"
#include "platform/device/Application.h"
#include "platform/ui/Label.h"

namespace {

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again and the loop ends. The searched text must not be empty, as that would match
// everywhere.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// An argument must never form a placeholder.
std::string Defused(std::string argument) {
    // Arguments are filled in one after another, so a first argument of "#1" would be overwritten
    // by the second. The full-width sign looks much the same but matches no placeholder.
    ReplaceAll(argument, "#", "＃");
    ReplaceAll(argument, "\\", "＼");
    return argument;
}

template <class Row>
void RewordColumn(Table<Row>& table, std::string Row::*column, const TextReplaceDataFormat& replacement) {
    // Rows are matched by id, not by position. An id that the table lacks is skipped, and a row
    // without a replacement keeps the text it has.
    for (const auto& entry : replacement.format)
        if (const int index = table.IndexOf(entry.id); index != -1) table.data[index].*column = entry.text;
}

// The columns that no replacement reaches take their phrases here rather than on the screen, so that a mail
// copied into the save holds the words of its language: a label never puts a phrase in place of what the save
// holds.
template <class Row>
void PhraseColumn(Table<Row>& table, std::string Row::*column) {
    for (Row& row : table.data) row.*column = Label::Translate(row.*column);
}

// A language that the code's own phrases are written in needs none.
Label::Phrases ReadPhrases(const std::string& file) {
    Label::Phrases phrases;
    if (!Assets::Get().Locate(file)) return phrases;
    const Yaml map = Assets::Get().ReadYaml(file);
    for (const Yaml& entry : map.Entries()) phrases[entry.Key()] = entry.Text();
    return phrases;
}

}  // namespace

// Swaps ids, not rows, so that the device's language becomes number 0, the one Set_Language falls
// back to. If its id was 2, it becomes 0 and the former 0 becomes 2. Nothing changes when the
// device's language is not in the table, and a second call finds it at 0 and swaps it with itself.
void ScriptableDataBase::PreferDeviceLanguage() {
    const int own = LangDB.IndexOf(&LanguageDataFormat::sysLang, Application::Get().Language());
    const int first = LangDB.IndexOf(0);
    if (own != -1 && first != -1) std::swap(LangDB.data[own].id, LangDB.data[first].id);
}

void ScriptableDataBase::Set_Language(int _langId) {
    if (_langId == langId) {
        Journal::Info("[ScriptableDataBase] 言語切り替えなし：lang = {}", langId);
        return;
    }
    try {
        const LanguageDataFormat* language = LangDB.Find(_langId);
        // After this fallback langId becomes 0, not the number that was asked for.
        if (!language) language = LangDB.Find(0);
        if (!language) throw ContentError("LanguageDataBase has no language 0");
        LoadLanguage(*language);
    } catch (const ContentError& error) {
        // The caller is not told of the failure. If it came while files were being checked or
        // read, the previous texts and langId are still in place.
        Journal::Error("[ScriptableDataBase] 言語データのロードに失敗しました：{}", error.what());
    }
}

// Checks and reads all files before it replaces anything, so a missing one cannot leave two
// languages mixed. The tail names both the folder and the end of each file: "_en" leads to
// text/Language/_en/TextDataBase_en.yaml.
void ScriptableDataBase::LoadLanguage(const LanguageDataFormat& language) {
    const std::string folder = fmt::format("{}/{}/", Define::SAVERESOURCES_LANG_SimplePath, language.tail);
    const auto file = [&](std::string_view name) {
        return fmt::format("text/{}{}{}.yaml", folder, name, language.tail);
    };
    const auto require = [&](bool present, std::string_view name) {
        if (!present) throw ContentError(fmt::format("{}{}{} が null です", folder, name, language.tail));
    };
    const std::string atlas = folder + "TextImgAtlas" + language.tail;
    const Assets& assets = Assets::Get();
    require(assets.Locate(file("TextDataBase")).has_value(), "TextDataBase");
    require(assets.Locate(file("TextReplaceDataBase")).has_value(), "TextReplaseDataBase");
    require(!assets.List("art/" + atlas).empty(), "TextImgAtlas");

    auto texts = ReadTextTable(file("TextDataBase"));
    const auto replacements = ReadTextReplaceTable(file("TextReplaceDataBase"));
    // The phrases must be in place before the PhraseColumn calls below, which translate through
    // Label.
    Label::SetPhrases(ReadPhrases(file("Phrases")));
    TextDB = std::move(texts);
    langId = language.id;
    TextImgSA = atlas;
    for (const auto& replacement : replacements.data) Reword(replacement);
    PhraseColumn(MailEvtDB, &MailEventFormat::message);
    PhraseColumn(AchieveDB, &AchieveDataFormat::info);
    Journal::Info("[ScriptableDataBase] 言語データを読み込みました： langId = {} ({})", langId,
                  language.tail);
}

void ScriptableDataBase::Reword(const TextReplaceDataFormat& replacement) {
    using enum Lang::TextReplaceDB;
    switch (replacement.id) {
        case CharaDB_name: return RewordColumn(CharaDB, &CharacterDataFormat::name, replacement);
        case ItemDB_name: return RewordColumn(ItemDB, &ItemDataFormat::name, replacement);
        case ItemDB_info: return RewordColumn(ItemDB, &ItemDataFormat::info, replacement);
        case ShopDB_info: return RewordColumn(ShopDB, &ShopDataFormat::info, replacement);
        case MailEvtDB_title: return RewordColumn(MailEvtDB, &MailEventFormat::title, replacement);
        case CollectDB_name: return RewordColumn(CollectDB, &CollectionDataFormat::name, replacement);
        case CollectDB_place: return RewordColumn(CollectDB, &CollectionDataFormat::place, replacement);
        case CollectDB_info: return RewordColumn(CollectDB, &CollectionDataFormat::info, replacement);
        case SpecialtyDB_place: return RewordColumn(SpecialtyDB, &SpecialtyDataFormat::place, replacement);
        case AchieveDB_name: return RewordColumn(AchieveDB, &AchieveDataFormat::name, replacement);
        case ReqDB_name: return RewordColumn(ReqDB, &RequestMusicDataFormat::name, replacement);
        case PassDB_title: return RewordColumn(PassDB, &PassportDataFormat::title, replacement);
        case PassDB_info: return RewordColumn(PassDB, &PassportDataFormat::info, replacement);
    }
    // Each case returns, so this is reached only by an id that has no case above; its texts are
    // then left out.
    Journal::Warning("[ScriptableDataBase] 不明な言語データです");
}

std::string ScriptableDataBase::GetTextStream_TextDB(Lang::TextDB enumType,
                                                     std::optional<std::vector<std::string>> args) const {
    const int id = static_cast<int>(enumType);
    const TextDataFormat* row = TextDB.Find(id);
    if (!row) {
        Journal::Error("[ScriptableDataBase] テキストデータが見つかりませんでした！：{}({})", enumType, id);
        return {};
    }
    std::string text = row->text;
    // A row that declares no arguments is returned as it stands, even if some were passed, so a
    // "#0" in it stays literal.
    if (row->arg == 0) return text;
    if (!args) {
        Journal::Warning("[ScriptableDataBase] 変数が設定されていない文章を返しました：{}", enumType);
        return text;
    }
    // Stops at the shorter of the two counts: surplus arguments are ignored, and missing ones
    // leave their placeholders. With two declared and only "A" given, "#0, #1" becomes "A, #1".
    for (int i = 0; i < row->arg && i < std::ssize(*args); ++i)
        ReplaceAll(text, fmt::format("#{}", i), Defused((*args)[i]));
    return text;
}

Sprite ScriptableDataBase::GetSprite_TextImgSA(Lang::TextImgSA enumType) const {
    // The sprite is found by the enumerator's own spelling, so renaming one without its picture
    // breaks the lookup.
    return Assets::Get().FindSprite(TextImgSA + "/" + EnumName(enumType));
}

std::string FilledText(Lang::TextDB id, std::vector<std::string> args) {
    const ScriptableDataBase& db = *SuperGameMaster::sDataBase;
    // An empty list is passed on as no list at all, so that a text which needs arguments is logged
    // with a warning instead of going out unfilled in silence.
    return args.empty() ? db.GetTextStream_TextDB(id) : db.GetTextStream_TextDB(id, std::move(args));
}

/*
 * Turns the YAML content files into rows, checking their form on the way. ReadFile pairs a table's
 * keys with the variables to fill, and ReadFields hands each entry of the map to the Field of that
 * key. Reading the data list leads on to the Read overload for the row type, which calls
 * ReadFields again for the row's own keys. ReadTables does this for the fixed tables, while the
 * two functions at the end return a language's tables by value.
 */
#include "data/master/TableFiles.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <limits>

#include "data/master/ScriptableDataBase.h"
#include "platform/assets/Assets.h"

namespace {

// A key of a map, and the variable that it fills.
struct Field {
    // Keeps a reference to value, so the variable must outlive the Field. Which Read is called is
    // settled at instantiation, through the namespace of the arguments' types, and so the row
    // overloads further down are found although they come later.
    template <class T>
    Field(std::string_view key, T& value)
        : key(key), read([&value](const Yaml& node) { Read(node, value); }) {}

    // Only a view: the characters must outlive the Field, as the string literals used here do.
    std::string_view key;
    std::function<void(const Yaml&)> read;
};

// Walks the entries of the file, not the fields, so keys may come in any order, and a key that is
// left out leaves its variable at the default.
void ReadFields(const Yaml& map, const std::vector<Field>& fields) {
    for (const Yaml& entry : map.Entries()) {
        const auto field = std::ranges::find(fields, entry.Key(), &Field::key);
        // Stops misspelt keys from being passed over silently. The next line dereferences field,
        // so Fail must not return.
        if (field == fields.end()) entry.Fail("unknown key '" + entry.Key() + "'");
        field->read(entry);
    }
}

// Readers of such lists use one index for all of them. Lengths 2, 2 and 1 fail. A list that is
// left out counts as length 0, so leaving out all of them passes, but leaving out one beside
// filled ones fails.
template <class First, class... Others>
void RequireParallel(const Yaml& row, const First& first, const Others&... others) {
    if (((others.size() != first.size()) || ...)) row.Fail("lists that run side by side differ in length");
}

}  // namespace

// A row's keys are the names of its fields.
#define FIELD(name) Field(#name, row.name)

// FIELD takes the key from the member's spelling, so renaming a member here or in any row below
// also changes the key that the content files must use.
static void Read(const Yaml& node, MailEventFormat& row) {
    ReadFields(node, {FIELD(title), FIELD(message), FIELD(id), FIELD(senderCharaId), FIELD(mailEvt),
                      FIELD(CloverPoint), FIELD(ticket), FIELD(itemId), FIELD(itemStock), FIELD(opened),
                      FIELD(protect)});
}

static void Read(const Yaml& node, ItemDataFormat& row) {
    ReadFields(node, {FIELD(name), FIELD(info), FIELD(img), FIELD(id), FIELD(pri), FIELD(type), FIELD(price),
                      FIELD(spend), FIELD(effectType), FIELD(effectElm), FIELD(effectValue)});
    // Has to follow ReadFields, since the lists are complete only once the whole row is read.
    RequireParallel(node, row.effectType, row.effectElm, row.effectValue);
}

static void Read(const Yaml& node, ShopDataFormat& row) {
    ReadFields(node, {FIELD(itemId), FIELD(fixY), FIELD(info), FIELD(id)});
}

static void Read(const Yaml& node, CharacterDataFormat& row) {
    ReadFields(node, {FIELD(name), FIELD(img), FIELD(id), FIELD(flagValue), FIELD(cloverPow), FIELD(aniName),
                      FIELD(size), FIELD(offset), FIELD(rndPos), FIELD(taste)});
}

static void Read(const Yaml& node, CollectionDataFormat& row) {
    ReadFields(node, {FIELD(name), FIELD(pri), FIELD(place), FIELD(info), FIELD(img), FIELD(id)});
}

static void Read(const Yaml& node, SpecialtyDataFormat& row) {
    ReadFields(node, {FIELD(id), FIELD(pri), FIELD(itemId), FIELD(place)});
}

static void Read(const Yaml& node, PrizeDataFormat& row) {
    ReadFields(node, {FIELD(itemId), FIELD(stock), FIELD(rank), FIELD(id)});
}

static void Read(const Yaml& node, AchieveDataFormat& row) {
    ReadFields(node,
               {FIELD(name), FIELD(info), FIELD(id), FIELD(flagType), FIELD(flagValue), FIELD(flagSign)});
    RequireParallel(node, row.flagType, row.flagValue, row.flagSign);
}

// The img here is a string and stays a path, while an item's img is a Sprite: the member's type
// picks the Read overload.
static void Read(const Yaml& node, PassportDataFormat& row) {
    ReadFields(node,
               {FIELD(id), FIELD(itemId), FIELD(coupon), FIELD(title), FIELD(icon), FIELD(img), FIELD(info)});
}

static void Read(const Yaml& node, RequestMusicDataFormat& row) {
    ReadFields(node, {FIELD(name), FIELD(audio), FIELD(spend), FIELD(id)});
}

static void Read(const Yaml& node, PackageDataFormat& row) {
    ReadFields(node, {FIELD(packageName), FIELD(packageID), FIELD(packageVersion), FIELD(releaseVersion),
                      FIELD(lastUpdateVersion), FIELD(dataType), FIELD(season)});
}

static void Read(const Yaml& node, LanguageDataFormat& row) {
    ReadFields(node, {FIELD(lang), FIELD(id), FIELD(tail), FIELD(sysLang)});
}

static void Read(const Yaml& node, TextDataFormat& row) {
    ReadFields(node, {FIELD(text), FIELD(id), FIELD(arg)});
}

static void Read(const Yaml& node, TextReplaceDataFormat::Format& row) {
    ReadFields(node, {FIELD(text), FIELD(id)});
}

// The table that a row rewords, by its member's name or by its number. A newer table may name one that this
// program does not know: the language load skips that row and keeps the others.
static void Read(const Yaml& node, Lang::TextReplaceDB& target) {
    // Stands for a target that cannot be resolved, so that one strange row does not make the whole
    // file fail.
    constexpr auto Unknown = Lang::TextReplaceDB{std::numeric_limits<int>::min()};
    const std::string& text = node.Text();
    int number = 0;
    // Stops at the first character that is not part of the number, hence the later test that end
    // is the end of the text: "12" is taken as 12, but "12x" is not. A number too large for an int
    // sets error. In both cases the target becomes Unknown.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (const auto member = EnumFromName<Lang::TextReplaceDB>(text))
        target = *member;
    else if (error == std::errc() && end == text.data() + text.size())
        target = Lang::TextReplaceDB{number};
    else
        target = Unknown;
}

static void Read(const Yaml& node, TextReplaceDataFormat& row) {
    ReadFields(node, {FIELD(id), FIELD(format)});
}

static void Read(const Yaml& node, NodeDataFormat& row) {
    ReadFields(node, {FIELD(id), FIELD(type), FIELD(pathId), FIELD(picTag)});
}

static void Read(const Yaml& node, NodeConnectDataFormat& row) {
    ReadFields(node, {FIELD(id), FIELD(pos), FIELD(edge)});
}

static void Read(const Yaml& node, NodeEdgeDataFormat& row) {
    ReadFields(node, {FIELD(id), FIELD(plug), FIELD(wayType), FIELD(time), FIELD(plusTime), FIELD(normalTag),
                      FIELD(toolsTag), FIELD(uniqueTag), FIELD(nTagPer), FIELD(tTagPer), FIELD(uTagPer),
                      FIELD(enc_name), FIELD(enc_per)});
}

static void Read(const Yaml& node, NodeGoalDataFormat& row) {
    ReadFields(node, {FIELD(id), FIELD(guideCode), FIELD(guideVal), FIELD(andOr), FIELD(itemPer)});
    // itemPer is left out because it runs beside the table's rowItemId, not beside the conditions.
    RequireParallel(node, row.guideCode, row.guideVal, row.andOr);
}

// A collectionId that is left out stays 0, which is not the -1 for none, so a prefecture without a
// collectible has to say -1. The same goes for NodePrefDataFormat.
static void Read(const Yaml& node, NodeItemDataFormat& row) {
    ReadFields(node, {FIELD(id), FIELD(fixCol), FIELD(fixSpe), FIELD(collectionId), FIELD(specialtyId),
                      FIELD(specialtyPer)});
    RequireParallel(node, row.specialtyId, row.specialtyPer);
}

static void Read(const Yaml& node, NodePrefDataFormat& row) {
    ReadFields(node, {FIELD(id), FIELD(collectionId), FIELD(specialtyId)});
}

static void Read(const Yaml& node, PictureDataFormat& row) {
    ReadFields(node,
               {FIELD(id), FIELD(name), FIELD(type), FIELD(view), FIELD(randomSet), FIELD(backImage),
                FIELD(frontImage), FIELD(priority), FIELD(frogPose), FIELD(frogPose_s), FIELD(travelerPose),
                FIELD(frogPos), FIELD(frogPos_s), FIELD(travelerPos), FIELD(refrogPos)});
}

static void Read(const Yaml& node, PictureBackDataFormat& row) {
    ReadFields(node, {FIELD(id), FIELD(name), FIELD(path), FIELD(fixPos), FIELD(rndPos)});
}

static void Read(const Yaml& node, PictureCharaDataFormat& row) {
    ReadFields(node, {FIELD(id), FIELD(name), FIELD(wayType), FIELD(posePath)});
}

static void Read(const Yaml& node, PictureTagDataFormat& row) {
    ReadFields(node, {FIELD(id), FIELD(tagType), FIELD(tag), FIELD(picName)});
}

static void Read(const Yaml& node, PictureRandomDataFormat& row) {
    ReadFields(node, {FIELD(id), FIELD(rndType), FIELD(set), FIELD(setName)});
}

namespace {

// Takes the fields by value so that it can add the two keys that tables share. A key that belongs
// to one table only must come in through fields, or ReadFields rejects it.
template <class Row>
void ReadFile(const std::string& file, Table<Row>& table, std::vector<Field> fields = {}) {
    fields.emplace_back("package", table.package);
    fields.emplace_back("data", table.data);
    ReadFields(Assets::Get().ReadYaml(file), fields);
}

// The name "Shop" becomes "tables/ShopDataBase.yaml".
template <class Row>
void ReadTable(const std::string& name, Table<Row>& table, std::vector<Field> extraFields = {}) {
    ReadFile("tables/" + name + "DataBase.yaml", table, std::move(extraFields));
}

}  // namespace

// Fills db in place, table by table, so an exception leaves the earlier tables filled and the
// later ones untouched. Tables with lists of their own pass these as extra fields, since ReadTable
// sees only the Table base.
void ReadTables(ScriptableDataBase& db) {
    ReadTable("MailEvent", db.MailEvtDB);
    ReadTable("Shop", db.ShopDB);
    ReadTable("Collection", db.CollectDB);
    ReadTable("Specialty", db.SpecialtyDB);
    ReadTable("Character", db.CharaDB, {Field("rowItemId", db.CharaDB.rowItemId)});
    ReadTable("Prize", db.PrizeDB);
    ReadTable("Item", db.ItemDB);
    ReadTable("Achieve", db.AchieveDB);
    ReadTable("Passport", db.PassDB);
    ReadTable("RequestMusic", db.ReqDB);
    // An area's position in one of these lists is used as an index into the other, so both must
    // keep the same order and length.
    ReadTable("Node", db.NodeDB,
              {Field("areaName", db.NodeDB.areaName), Field("areaIndex", db.NodeDB.areaIndex)});
    ReadTable("NodeConnect", db.NConnectDB);
    ReadTable("NodeEdge", db.NEdgeDB);
    ReadTable("NodeGoal", db.NGoalDB, {Field("rowItemId", db.NGoalDB.rowItemId)});
    ReadTable("NodeItem", db.NItemDB);
    ReadTable("NodePref", db.NPrefDB);
    ReadTable("Picture", db.PictureDB);
    ReadTable("PictureBack", db.PBackDB);
    ReadTable("PictureChara", db.PCharaDB, {Field("poseNameList", db.PCharaDB.poseNameList)});
    ReadTable("PictureTag", db.PTagDB);
    ReadTable("PictureRandom", db.PRandomDB);
    ReadTable("Language", db.LangDB);
    ReadTable("Package", db.PackageDB);
}

// The caller gets a table only if the whole file was read, so a failure cannot leave it with half
// the texts.
Table<TextDataFormat> ReadTextTable(const std::string& file) {
    Table<TextDataFormat> table;
    ReadFile(file, table);
    return table;
}

// Rows with an unknown target are still in the result, and the caller has to pass over them.
Table<TextReplaceDataFormat> ReadTextReplaceTable(const std::string& file) {
    Table<TextReplaceDataFormat> table;
    ReadFile(file, table);
    return table;
}

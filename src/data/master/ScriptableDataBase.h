// Every master table, read from content/tables/ when the component wakes, and the words of the current
// language. The named lookups hand out copies, and answer a miss with nothing or -1. Code that only reads can
// also walk a table's `data`, or use its Find.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/master/MapRows.h"
#include "data/master/PictureRows.h"
#include "data/master/Rows.h"
#include "data/master/Table.h"
#include "data/save/MailEventFormat.h"
#include "platform/scene/Component.h"

struct CharacterDataBase : Table<CharacterDataFormat> {
    // The items that friends can be given: the columns of `taste`.
    std::vector<int> rowItemId;
};

struct NodeDataBase : Table<NodeDataFormat> {
    // Parallel: each area's name and base id.
    std::vector<std::string> areaName;
    std::vector<int> areaIndex;
};

struct NodeGoalDataBase : Table<NodeGoalDataFormat> {
    // The columns of `itemPer`.
    std::vector<int> rowItemId;
};

struct PictureCharaDataBase : Table<PictureCharaDataFormat> {
    // The columns of `posePath`.
    std::vector<std::string> poseNameList;
};

// The four lookups that every table has: get_ItemDB(index), count_ItemDB(), get_ItemDB_forId(id) and
// search_ItemDBIndex_forId(id).
// clang-format off
#define TABLE_LOOKUPS(Word, table)                                            \
    auto get_##Word(int index) const { return table.data.at(index); }         \
    int count_##Word() const { return table.Count(); }                        \
    auto get_##Word##_forId(int id) const { return table.CopyOf(id); }        \
    int search_##Word##Index_forId(int id) const { return table.IndexOf(id); }
// clang-format on

class ScriptableDataBase : public Component {
public:
    // Bounds the ids of the last area from above.
    static constexpr int EndOfAreas = 99999999;

    Table<MailEventFormat> MailEvtDB;
    Table<ShopDataFormat> ShopDB;
    Table<CollectionDataFormat> CollectDB;
    Table<SpecialtyDataFormat> SpecialtyDB;
    CharacterDataBase CharaDB;
    Table<PrizeDataFormat> PrizeDB;
    Table<ItemDataFormat> ItemDB;
    Table<AchieveDataFormat> AchieveDB;
    Table<PassportDataFormat> PassDB;
    Table<RequestMusicDataFormat> ReqDB;
    NodeDataBase NodeDB;
    Table<NodeConnectDataFormat> NConnectDB;
    Table<NodeEdgeDataFormat> NEdgeDB;
    NodeGoalDataBase NGoalDB;
    Table<NodeItemDataFormat> NItemDB;
    Table<NodePrefDataFormat> NPrefDB;
    Table<PictureDataFormat> PictureDB;
    Table<PictureBackDataFormat> PBackDB;
    PictureCharaDataBase PCharaDB;
    Table<PictureTagDataFormat> PTagDB;
    Table<PictureRandomDataFormat> PRandomDB;
    // -1 until the first Set_Language.
    int langId = -1;
    // The device's language, if we have it, has id 0.
    Table<LanguageDataFormat> LangDB;
    Table<TextDataFormat> TextDB;
    // The asset folder of the language's text images.
    std::string TextImgSA;
    Table<PackageDataFormat> PackageDB;

    TABLE_LOOKUPS(MailEvtDB, MailEvtDB)
    TABLE_LOOKUPS(ShopDB, ShopDB)
    TABLE_LOOKUPS(CollectDB, CollectDB)
    TABLE_LOOKUPS(SpecialtyDB, SpecialtyDB)
    TABLE_LOOKUPS(CharaDB, CharaDB)
    TABLE_LOOKUPS(PrizeDB, PrizeDB)
    TABLE_LOOKUPS(ItemDB, ItemDB)
    TABLE_LOOKUPS(AchieveDB, AchieveDB)
    TABLE_LOOKUPS(PassDB, PassDB)
    TABLE_LOOKUPS(ReqDB, ReqDB)
    TABLE_LOOKUPS(NodeDB, NodeDB)
    TABLE_LOOKUPS(NodeConnectDB, NConnectDB)
    TABLE_LOOKUPS(NodeEdgeDB, NEdgeDB)
    TABLE_LOOKUPS(NodeGoalDB, NGoalDB)
    TABLE_LOOKUPS(NodeItemDB, NItemDB)
    TABLE_LOOKUPS(NodePrefDB, NPrefDB)
    TABLE_LOOKUPS(PictureDB, PictureDB)
    TABLE_LOOKUPS(PictureBackDB, PBackDB)
    TABLE_LOOKUPS(PictureCharaDB, PCharaDB)
    TABLE_LOOKUPS(PictureTagDB, PTagDB)
    TABLE_LOOKUPS(PictureRandomDB, PRandomDB)
    TABLE_LOOKUPS(LanguageDB, LangDB)
    TABLE_LOOKUPS(TextDB, TextDB)

    std::vector<ItemDataFormat> getList_ItemDB() const { return ItemDB.data; }
    std::vector<CollectionDataFormat> getList_CollectDB() const { return CollectDB.data; }
    std::vector<SpecialtyDataFormat> getList_SpecialtyDB() const { return SpecialtyDB.data; }
    int get_CollectDB_lastIndexId() const;
    int get_SpecialtyDB_lastIndexId() const;
    int get_CharaDB_lastIndexId() const;
    int get_AchieveDB_lastIndexId() const;
    int search_SpecialtyDBIndex_forItemId(int itemId) const;
    int get_CharaDB_rowItemId_index(int itemId) const;

    // Packages go by their packageID.
    PackageDataFormat get_PackageDB(int index) const { return PackageDB.data.at(index); }
    int count_PackageDB() const { return PackageDB.Count(); }
    std::optional<PackageDataFormat> get_PackageDB_forId(int packageId) const;
    int search_PackageDBIndex_forPackageId(int packageId) const;
    std::vector<int> getList_PackageDB_packageIds() const;

    // The searches give an area's position; get_NodeDB_AreaIndex gives its base id, or that of the next area.
    int count_NodeDB_Area() const;
    int search_NodeDB_AreaIndex_forId(int nodeId) const;
    int search_NodeDB_AreaIndex_forName(std::string_view name) const;
    int get_NodeDB_AreaIndex(int idx, bool nextArea = false) const;
    int get_NodeDB_AreaIndex_forName(std::string_view areaName, bool nextArea = false) const;
    int get_NodeDB_AreaIndex_forId(int nodeId, bool nextArea = false) const;
    int get_NodeDB_AreaIndex_Next(int idx) const { return get_NodeDB_AreaIndex(idx, true); }
    int get_NodeDB_AreaIndex_Next_forName(std::string_view name) const {
        return get_NodeDB_AreaIndex_forName(name, true);
    }
    int get_NodeDB_AreaIndex_Next_forId(int nodeId) const { return get_NodeDB_AreaIndex_forId(nodeId, true); }
    // Empty for no area.
    std::string get_NodeDB_AreaName(int idx) const;
    std::string get_NodeDB_AreaName_forId(int nodeId) const;
    std::vector<int> getList_NodeDB_prefIds(int prefId) const;
    // The item's weight for each destination; nothing for an item without a column.
    std::optional<std::vector<int>> getList_NodeGoalItemPer(int itemId) const;
    std::vector<int> getList_NodeGoalIdList() const;

    int search_PictureDBIndex_forSetType(Picture::Type setType) const;
    int search_PictureDBIndex_forName(std::string_view name) const;
    int search_PictureBackDBIndex_forName(std::string_view name) const;
    std::optional<PictureBackDataFormat> get_PictureBackDB_forName(std::string_view name) const;
    int search_PictureCharaDBIndex_forName(std::string_view name) const;
    // For poses, tags and sets an empty name finds nothing.
    int search_PictureCharaDB_posePathIndex_forPoseName(std::string_view poseName) const;
    int search_PictureTagDBIndex_forTag(std::string_view tag) const;
    std::optional<PictureTagDataFormat> get_PictureTagDB_forTag(std::string_view tag) const;
    int search_PictureRandomDBIndex_forSet(std::string_view set) const;
    std::optional<PictureRandomDataFormat> get_PictureRandomDB_forRandom(std::string_view set) const;

    // Loads a language's texts and rewords the tables. A failure is logged, and leaves the language as it
    // was.
    void Set_Language(int _langId);
    // Screens use the shorter Text(), in Text.h.
    std::string GetTextStream_TextDB(Lang::TextDB enumType,
                                     std::optional<std::vector<std::string>> args = {}) const;
    Sprite GetSprite_TextImgSA(Lang::TextImgSA enumType) const;

protected:
    // Not in the constructor, since each reload brings a copy of the master's object that never wakes. Throws
    // ContentError for a table that is missing or malformed.
    void OnCreate() override;

private:
    void PreferDeviceLanguage();
    void LoadLanguage(const LanguageDataFormat& language);
    void Reword(const TextReplaceDataFormat& replacement);
};

#undef TABLE_LOOKUPS

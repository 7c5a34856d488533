/*
 * Fills the master tables when the component wakes, then answers questions about them by scanning.
 * Until OnCreate has run the tables are empty, so lookups miss. Searches by a row's field go
 * through Table, where the first match wins; lists that belong to a table as a whole, such as area
 * names or column headings, go through PositionOf. A position found there is then used as an index
 * into the partner list or into a row's values.
 */
#include "data/master/ScriptableDataBase.h"

#include <algorithm>

#include "data/master/TableFiles.h"

namespace {

// The two types may differ, so a list of strings can be searched with a string_view. Callers that
// index with the result must first test for -1.
template <class T, class Value>
int PositionOf(const std::vector<T>& list, const Value& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// The id of the row written last, which is the highest only if the rows are in rising order. For
// an empty table the size minus one wraps round to a huge index, and at() throws.
template <class Row>
int LastId(const Table<Row>& table) {
    return table.data.at(table.data.size() - 1).id;
}

template <class Row>
std::vector<int> Column(const Table<Row>& table, int Row::*field) {
    std::vector<int> column;
    for (const Row& row : table.data) column.push_back(row.*field);
    return column;
}

}  // namespace

void ScriptableDataBase::OnCreate() {
    // This fills the language table too, so it comes before the language step, which is not
    // reached if reading throws.
    ReadTables(*this);
    PreferDeviceLanguage();
}

int ScriptableDataBase::get_CollectDB_lastIndexId() const {
    return LastId(CollectDB);
}

int ScriptableDataBase::get_SpecialtyDB_lastIndexId() const {
    return LastId(SpecialtyDB);
}

int ScriptableDataBase::get_CharaDB_lastIndexId() const {
    return LastId(CharaDB);
}

int ScriptableDataBase::get_AchieveDB_lastIndexId() const {
    return LastId(AchieveDB);
}

int ScriptableDataBase::search_SpecialtyDBIndex_forItemId(int itemId) const {
    return SpecialtyDB.IndexOf(&SpecialtyDataFormat::itemId, itemId);
}

int ScriptableDataBase::get_CharaDB_rowItemId_index(int itemId) const {
    return PositionOf(CharaDB.rowItemId, itemId);
}

std::optional<PackageDataFormat> ScriptableDataBase::get_PackageDB_forId(int packageId) const {
    return PackageDB.CopyOf(&PackageDataFormat::packageID, packageId);
}

int ScriptableDataBase::search_PackageDBIndex_forPackageId(int packageId) const {
    return PackageDB.IndexOf(&PackageDataFormat::packageID, packageId);
}

std::vector<int> ScriptableDataBase::getList_PackageDB_packageIds() const {
    return Column(PackageDB, &PackageDataFormat::packageID);
}

int ScriptableDataBase::count_NodeDB_Area() const {
    return static_cast<int>(NodeDB.areaIndex.size());
}

// With areaIndex {1000, 3000}, node 3017 rounds down to 3000 and gives position 1, while node 2005
// rounds down to 2000 and gives -1.
int ScriptableDataBase::search_NodeDB_AreaIndex_forId(int nodeId) const {
    return PositionOf(NodeDB.areaIndex, Node::AreaBaseOf(nodeId));
}

int ScriptableDataBase::search_NodeDB_AreaIndex_forName(std::string_view name) const {
    return PositionOf(NodeDB.areaName, name);
}

// The two answers bound an area's ids as a half-open range, provided that areaIndex rises. With
// {1000, 3000}, position 0 runs from 1000 up to but not including 3000, and position 1 from 3000
// up to EndOfAreas.
int ScriptableDataBase::get_NodeDB_AreaIndex(int idx, bool nextArea) const {
    // A failed search passes through as -1, so the forName and forId forms need no test of their
    // own.
    if (idx == -1) return -1;
    if (!nextArea) return NodeDB.areaIndex.at(idx);
    return idx + 1 < count_NodeDB_Area() ? NodeDB.areaIndex.at(idx + 1) : EndOfAreas;
}

int ScriptableDataBase::get_NodeDB_AreaIndex_forName(std::string_view areaName, bool nextArea) const {
    return get_NodeDB_AreaIndex(search_NodeDB_AreaIndex_forName(areaName), nextArea);
}

int ScriptableDataBase::get_NodeDB_AreaIndex_forId(int nodeId, bool nextArea) const {
    return get_NodeDB_AreaIndex(search_NodeDB_AreaIndex_forId(nodeId), nextArea);
}

std::string ScriptableDataBase::get_NodeDB_AreaName(int idx) const {
    return idx == -1 ? std::string() : NodeDB.areaName.at(idx);
}

std::string ScriptableDataBase::get_NodeDB_AreaName_forId(int nodeId) const {
    return get_NodeDB_AreaName(search_NodeDB_AreaIndex_forId(nodeId));
}

std::vector<int> ScriptableDataBase::getList_NodeDB_prefIds(int prefId) const {
    std::vector<int> ids;
    for (const auto& node : NodeDB.data)
        if (node.pathId == prefId) ids.push_back(node.id);
    return ids;
}

// The weights line up with getList_NodeGoalIdList, since both walk the same rows in the same
// order. An itemPer too short for the column makes at() throw.
std::optional<std::vector<int>> ScriptableDataBase::getList_NodeGoalItemPer(int itemId) const {
    const int column = PositionOf(NGoalDB.rowItemId, itemId);
    if (column == -1) return std::nullopt;
    std::vector<int> weights;
    for (const auto& goal : NGoalDB.data) weights.push_back(goal.itemPer.at(column));
    return weights;
}

std::vector<int> ScriptableDataBase::getList_NodeGoalIdList() const {
    return Column(NGoalDB, &NodeGoalDataFormat::id);
}

int ScriptableDataBase::search_PictureDBIndex_forSetType(Picture::Type setType) const {
    return PictureDB.IndexOf(&PictureDataFormat::type, setType);
}

int ScriptableDataBase::search_PictureDBIndex_forName(std::string_view name) const {
    return PictureDB.IndexOf(&PictureDataFormat::name, name);
}

int ScriptableDataBase::search_PictureBackDBIndex_forName(std::string_view name) const {
    return PBackDB.IndexOf(&PictureBackDataFormat::name, name);
}

std::optional<PictureBackDataFormat> ScriptableDataBase::get_PictureBackDB_forName(
    std::string_view name) const {
    return PBackDB.CopyOf(&PictureBackDataFormat::name, name);
}

int ScriptableDataBase::search_PictureCharaDBIndex_forName(std::string_view name) const {
    return PCharaDB.IndexOf(&PictureCharaDataFormat::name, name);
}

int ScriptableDataBase::search_PictureCharaDB_posePathIndex_forPoseName(std::string_view poseName) const {
    // Without the test, an empty name would match a blank entry in the list.
    return poseName.empty() ? -1 : PositionOf(PCharaDB.poseNameList, poseName);
}

int ScriptableDataBase::search_PictureTagDBIndex_forTag(std::string_view tag) const {
    return tag.empty() ? -1 : PTagDB.IndexOf(&PictureTagDataFormat::tag, tag);
}

std::optional<PictureTagDataFormat> ScriptableDataBase::get_PictureTagDB_forTag(std::string_view tag) const {
    return tag.empty() ? std::nullopt : PTagDB.CopyOf(&PictureTagDataFormat::tag, tag);
}

int ScriptableDataBase::search_PictureRandomDBIndex_forSet(std::string_view set) const {
    return set.empty() ? -1 : PRandomDB.IndexOf(&PictureRandomDataFormat::set, set);
}

std::optional<PictureRandomDataFormat> ScriptableDataBase::get_PictureRandomDB_forRandom(
    std::string_view set) const {
    return set.empty() ? std::nullopt : PRandomDB.CopyOf(&PictureRandomDataFormat::set, set);
}

/*
 * Builds the book's entries from the master tables, joined with what the save says has been found.
 * List and Find both start from AllEntries, which reads everything afresh on each call, so a
 * caller holds copies that do not follow later finds.
 */
#include "screens/records/Collection.h"

#include <algorithm>

#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "data/master/ScriptableDataBase.h"
#include "travel/LocalEventManager.h"

namespace Collection {
namespace {

std::vector<Entry> AllEntries(ShowType showType) {
    const ScriptableDataBase& tables = *SuperGameMaster::sDataBase;
    std::vector<Entry> entries;
    if (showType == ShowType::Collect) {
        for (const CollectionDataFormat& row : tables.CollectDB.data)
            entries.push_back({row.id, row.pri, SuperGameMaster::FindCollection(row.id), row.name, row.place,
                               row.info, row.img});
    } else if (showType == ShowType::Specialty) {
        // The entry carries the row's own id, while the found state, name, info and picture go by
        // itemId. A row whose item is not in ItemDB is left out.
        for (const SpecialtyDataFormat& row : tables.SpecialtyDB.data)
            if (const ItemDataFormat* item = tables.ItemDB.Find(row.itemId))
                entries.push_back({row.id, row.pri, SuperGameMaster::FindSpecialty(row.itemId), item->name,
                                   row.place, item->info, item->img});
    }
    return entries;
}

}  // namespace

bool Entry::Seasonal() const {
    return Define::IsPackageContent(id);
}

std::vector<Entry> List(ShowType showType) {
    std::vector<Entry> entries = AllEntries(showType);
    const LocalEventManager& seasons = *SuperGameMaster::localEventManager;
    std::erase_if(entries, [&](const Entry& entry) { return !seasons.IsListed(entry.id, entry.found); });
    // Stable, so entries of equal pri keep their table order.
    std::ranges::stable_sort(entries, {}, &Entry::pri);
    return entries;
}

// Looks through the whole table, without the season filter of List.
std::optional<Entry> Find(int id, ShowType showType) {
    for (const Entry& entry : AllEntries(showType))
        if (entry.id == id) return entry;
    return std::nullopt;
}

}  // namespace Collection

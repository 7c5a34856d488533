// The game master's services on what the player owns: items, collectibles, specialties and achievements, and
// the bag and desk that items are packed into.
#include <algorithm>

#include "data/Saturating.h"
#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "data/master/ScriptableDataBase.h"
#include "foundation/util/Indexes.h"
#include "platform/core/Journal.h"

using Item::EffectElm;
using LocalApplication::Util::ClipIndex;
using LocalApplication::Util::IsValidIndex;

namespace {

// Follows the pointer at each call, so the helpers see a new record as soon as saveData is
// replaced. A record must exist before any of them runs.
SaveDataFormat& Record() {
    return *SuperGameMaster::saveData;
}

const ScriptableDataBase& Tables() {
    return *SuperGameMaster::sDataBase;
}

// A set of ids, stored as flags for those of the base game and as a list for those of packages.
struct IdSet {
    // References into the save record, not copies: what Add writes is in the record at once, even
    // though Add is const. An IdSet is made afresh for each use and must not outlive the record.
    std::vector<bool>& flags;
    std::vector<int>& packageIds;

    bool Has(int id) const {
        if (Define::IsPackageContent(id)) return std::ranges::count(packageIds, id) > 0;
        return HasFlagFor(id) && flags[id];
    }

    // False for an id that the record has no place for.
    bool Add(int id) const {
        // The list takes an id as often as it is given, and Count counts its entries.
        // GetCollectible and RegisterSpecialty therefore ask whether the id is there before they
        // add it.
        if (Define::IsPackageContent(id))
            packageIds.push_back(id);
        else if (HasFlagFor(id))
            flags[id] = true;
        return Has(id);
    }

    // For a base game id the result is the number of all set flags, whichever id was passed. For a
    // package id, only the listed ids of that same package count.
    int Count(int pkgID) const {
        if (!Define::IsPackageContent(pkgID))
            return static_cast<int>(std::count(flags.begin(), flags.end(), true));
        return static_cast<int>(
            std::ranges::count_if(packageIds, [pkgID](int id) { return Define::PackageOf(id) == pkgID; }));
    }

    bool HasFlagFor(int id) const { return IsValidIndex(flags, id); }
};

IdSet Collectibles() {
    return {Record().collectFlags, Record().pkg_CollectFlags_Id};
}

IdSet Specialties() {
    return {Record().specialtyFlags, Record().pkg_SpecialtyFlags_Id};
}

IdSet Achievements() {
    return {Record().achieveFlags, Record().pkg_AchieveFlags_Id};
}

// The pointer leads into the vector itself. Adding, erasing or sorting can move the entries, so
// look the item up again after any of these.
ItemListFormat* FindEntry(int itemId) {
    const auto entry = std::ranges::find(Record().ItemList, itemId, &ItemListFormat::id);
    return entry == Record().ItemList.end() ? nullptr : &*entry;
}

void SortItems() {
    std::ranges::stable_sort(Record().ItemList, {}, &ItemListFormat::id);
}

int CountOf(const ItemDataFormat& item, EffectElm element) {
    return static_cast<int>(std::ranges::count(item.effectElm, element));
}

// Keeps a highest value: a flag at 5 stays 5 when 3 is offered and becomes 7 when 7 is offered.
void RaiseCounter(Flag::Type flagType, int atLeast) {
    if (SuperGameMaster::get_Flag(flagType) < atLeast) SuperGameMaster::set_Flag(flagType, atLeast);
}

void GetCollectible(int itemId) {
    if (Define::IsPastTheCollectibles(itemId)) return;
    const int id = Define::CollectionIdOf(itemId);
    // FindCollection answers false both for a collectible not yet owned and for an unknown id, so
    // the table is asked as well. Add stands last because it is the only part that writes.
    if (SuperGameMaster::FindCollection(id) || !Tables().CollectDB.Find(id) || !Collectibles().Add(id))
        return;

    if (!Define::IsPackageContent(id)) {
        SuperGameMaster::set_FlagAdd(Flag::Type::COLLECT_NUM, 1);
        Journal::Info("[SuperGameMaster] いっぴん取得(+{})：ID = {}", Define::ItemIDBorder, id);
    } else {
        Journal::Info("[SuperGameMaster] いっぴん取得 [pkg] ：ID = {}", id);
    }
}

void CountSpecialty(const ItemDataFormat& item) {
    SuperGameMaster::set_FlagAdd(Flag::Type::SPECIALTY_NUM, 1);
    // Each entry of the list is counted, so one item can raise several counters.
    for (const EffectElm element : item.effectElm) {
        if (element == EffectElm::FL_VEGETABLE) SuperGameMaster::set_FlagAdd(Flag::Type::VEGETABLE_NUM, 1);
        if (element == EffectElm::FL_FRUITS) SuperGameMaster::set_FlagAdd(Flag::Type::FRUITS_NUM, 1);
        if (element == EffectElm::FL_NORMAL) SuperGameMaster::set_FlagAdd(Flag::Type::NORMALFOODS_NUM, 1);
    }
}

// False when the specialty table does not know the item.
bool RegisterSpecialty(const ItemDataFormat& item) {
    // The search gives a position in the table, not an id. The id that the set stores is read from
    // that row.
    const int index = Tables().search_SpecialtyDBIndex_forItemId(item.id);
    if (index < 0) {
        Journal::Warning("[SuperGameMaster] めいぶつ取得失敗：ID = {}", item.id);
        return false;
    }
    const int id = Tables().SpecialtyDB.data[index].id;
    // An already registered specialty also returns true, but skips the counters. They go up only
    // for the first registration.
    if (Specialties().Has(id) || !Specialties().Add(id)) return true;
    if (!Define::IsPackageContent(item.id)) CountSpecialty(item);
    Journal::Info("[SuperGameMaster] めいぶつ取得：ID = {} ( itemId = {})", index, item.id);
    return true;
}

int* FailedCount(int collectionId) {
    // Null unless the id both has a place in the record's counters and is in the collection table.
    // Reading then gives 0, and adding does nothing.
    std::vector<int>& counts = Record().collectFailedCnt;
    const bool known = IsValidIndex(counts, collectionId) && Tables().CollectDB.Find(collectionId);
    return known ? &counts[collectionId] : nullptr;
}

void StoreSlots(std::vector<int>& slots, const std::vector<int>& saveList, int length,
                std::string_view what) {
    // Only a list of exactly the expected length replaces the slots. Any other leaves the old ones
    // as they were, with a log line as the only sign.
    if (std::ssize(saveList) == length)
        slots = saveList;
    else
        Journal::Info("[SuperGameMaster] {}のアイテムの数に違いがあるため、保存出来ませんでした", what);
}

}  // namespace

void SuperGameMaster::GetItem(int itemId, int itemStock) {
    if (Define::IsCollectible(itemId)) return GetCollectible(itemId);

    const ItemDataFormat* item = Tables().ItemDB.Find(itemId);
    if (!item) {
        Journal::Warning("[SuperGameMaster] 不明なアイテムを取得しました：ID = {} / stock + {}", itemId,
                         itemStock);
        return;
    }

    if (ItemListFormat* entry = FindEntry(itemId)) {
        entry->stock = SaturatingAdd(entry->stock, itemStock);
        Journal::Info("[SuperGameMaster] アイテム入手しました：ID = {} / stock + {}({})", itemId, itemStock,
                      entry->stock);
    } else {
        saveData->ItemList.push_back({itemId, itemStock});
        SortItems();
        // An item that was used up and erased comes through here again when it is next obtained.
        // RegisterSpecialty then finds it registered and does not count it twice.
        if (item->type == Item::Type::Specialty && !RegisterSpecialty(*item)) return;
        Journal::Info("[SuperGameMaster] 新規アイテム入手・ソートしました：ID = {} / stock = {}", itemId,
                      itemStock);
    }

    // Looked up anew, because push_back and the sort may have moved the entries. The cap comes
    // after the addition and before the counter below, which thus records the capped stock.
    int& stock = FindEntry(itemId)->stock;
    stock = std::min(stock, Define::HaveItemMax);
    if (CountOf(*item, EffectElm::FL_MANJU) > 0) RaiseCounter(Flag::Type::MANJU_NUM, stock);
}

bool SuperGameMaster::UseItem(int itemId, int stock) {
    ItemListFormat* entry = FindEntry(itemId);
    if (!entry) {
        Journal::Warning("[SuperGameMaster] 所持していないアイテムを使用しようとしました！：ID = {}", itemId);
        return false;
    }
    const ItemDataFormat* item = Tables().ItemDB.Find(itemId);
    if (!item) {
        Journal::Error("[SuperGameMaster] 不明なアイテムを使用しようとしました！：ID = {}", itemId);
        return false;
    }
    // Such an item must be owned, but its stock stays as it is and the use counts as a success.
    if (!item->spend) {
        Journal::Info("[SuperGameMaster] 非消費アイテムを使いました：ID = {}", itemId);
        return true;
    }

    // Subtracted in 64 bits to keep int from overflowing. Using 5 from a stock of 3 gives -2,
    // which removes the entry just as 0 does.
    entry->stock = Saturate(std::int64_t{entry->stock} - stock);
    Journal::Info("[SuperGameMaster] 消費アイテムを使いました：ID = {} / stock = {}", itemId, entry->stock);
    if (entry->stock <= 0) {
        std::vector<ItemListFormat>& items = saveData->ItemList;
        // The pointer's distance from the start of the data gives the index to erase. After this,
        // entry must not be read, so the stock is logged beforehand.
        items.erase(items.begin() + (entry - items.data()));
        SortItems();
    }
    return true;
}

std::optional<ItemListFormat> SuperGameMaster::Get_ItemListData(int itemId) {
    const ItemListFormat* entry = FindEntry(itemId);
    // Hands out a copy, so later changes to the stock do not show in it.
    return entry ? std::optional(*entry) : std::nullopt;
}

int SuperGameMaster::FindItemStock(int itemId) {
    const ItemListFormat* entry = FindEntry(itemId);
    return entry ? entry->stock : 0;
}

bool SuperGameMaster::FindCollection(int collectionId) {
    if (collectionId < 0) return false;
    if (Tables().CollectDB.Find(collectionId)) return Collectibles().Has(collectionId);
    Journal::Warning("[SuperGameMaster] いっぴん登録IDが見つかりませんでした：{}", collectionId);
    return false;
}

bool SuperGameMaster::FindSpecialty(int itemId) {
    // Callers pass an item id, while the set holds specialty ids. The row found by itemId
    // translates one into the other.
    if (const auto* row = Tables().SpecialtyDB.Find(&SpecialtyDataFormat::itemId, itemId))
        return Specialties().Has(row->id);
    Journal::Warning("[SuperGameMaster] めいぶつ登録IDが見つかりませんでした：{}", itemId);
    return false;
}

int SuperGameMaster::Count_CollectionFlag(int pkgID) {
    return Collectibles().Count(pkgID);
}

int SuperGameMaster::Count_SpecialtyFlag(int pkgID) {
    return Specialties().Count(pkgID);
}

int SuperGameMaster::CollectionFailedCount(int collectionId) {
    const int* count = FailedCount(collectionId);
    // The stored count may grow past the end of COLLECT_PER. It is clipped to an index of that
    // table here, on reading.
    return count ? ClipIndex(Define::COLLECT_PER, *count) : 0;
}

void SuperGameMaster::Add_CollectionFailedCount(int collectionId) {
    if (int* count = FailedCount(collectionId)) *count = SaturatingAdd(*count, 1);
}

bool SuperGameMaster::CheckAchieveFlag(int achiId) {
    return Achievements().Has(achiId);
}

void SuperGameMaster::Set_GetAchieve(int achiId) {
    Achievements().Add(achiId);
}

void SuperGameMaster::SaveBagList(const std::vector<int>& saveList) {
    StoreSlots(saveData->bagList, saveList, Define::BAGITEMS, "かばん");
}

void SuperGameMaster::SaveDeskList(const std::vector<int>& saveList) {
    StoreSlots(saveData->deskList, saveList, Define::DESKITEMS, "つくえ");
}

void SuperGameMaster::SaveBagList_virtual(const std::vector<int>& saveList) {
    StoreSlots(saveData->bagList_virtual, saveList, Define::BAGITEMS, "かばん");
}

void SuperGameMaster::SaveDeskList_virtual(const std::vector<int>& saveList) {
    StoreSlots(saveData->deskList_virtual, saveList, Define::DESKITEMS, "つくえ");
}

// Leaves both lists with no slots at all, unlike EmptyBagItem, which keeps the slots and marks
// each with -1.
void SuperGameMaster::ResetSave_BagDeskList_virtual() {
    saveData->bagList_virtual.clear();
    saveData->deskList_virtual.clear();
}

void SuperGameMaster::UseBagItem() {
    bool tookConpeito = false;
    for (int& slot : saveData->bagList) {
        // -1 marks an empty slot. A slot whose item is not in the table is passed over and keeps
        // its id.
        const ItemDataFormat* item = slot == -1 ? nullptr : Tables().ItemDB.Find(slot);
        if (!item) continue;
        tookConpeito |= CountOf(*item, EffectElm::FL_CONPEITO) > 0;
        UseItem(slot, 1);
        // Only spent items leave the bag; the others stay packed for the next use.
        if (item->spend) slot = -1;
    }

    // Counts uses of the bag in a row with at least one such item; two in one bag still add 1.
    // From a combo of 4 and a maximum of 4, a use with one gives 5 and 5, and a use without gives
    // 0 and 5.
    if (tookConpeito) {
        set_FlagAdd(Flag::Type::CONPEITO_COMBO, 1);
        RaiseCounter(Flag::Type::CONPEITO_COMBOMAX, get_Flag(Flag::Type::CONPEITO_COMBO));
    } else {
        set_Flag(Flag::Type::CONPEITO_COMBO, 0);
    }
    Journal::Info("[SuperGameMaster] かばんのアイテムを使用しました");
}

void SuperGameMaster::EmptyBagItem() {
    std::ranges::fill(saveData->bagList, -1);
    Journal::Info("[SuperGameMaster] かばんのアイテムを空にしました");
}

/*
 * Shows the outcome of one trip in two stages, MainUI and then SubUI; a trip that did not reach
 * its goal starts at the second. Controller must be set before CreateResult, and CreateResult must
 * run before the trip is applied, because stocks and finds are compared as they were. The trip's
 * clover is entered as virtual at creation and taken out once the second stage is in view.
 */
#include "screens/results/TravelResultPanel.h"

#include <algorithm>

#include "data/Saturating.h"
#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "data/master/ScriptableDataBase.h"
#include "data/save/EventValues.h"
#include "foundation/behaviours/NumObjCreater.h"
#include "platform/core/Journal.h"
#include "platform/scene/Description.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scenes/audio/Sound.h"
#include "screens/common/Counters.h"
#include "screens/common/LangImageModule.h"
#include "screens/results/ResultPanel.h"

namespace {

constexpr Color OverTheCap{1, 0, 0, 1};

// Expects the picture as the slot's first child and the count as its second. An id without an item
// leaves the slot as the pattern made it.
void FillSlot(SceneObject& slot, TripHaul::Find find) {
    const ItemDataFormat* item = SuperGameMaster::sDataBase->ItemDB.Find(find.id);
    if (!item) return;
    slot.Get<Image>().color = Color::White();
    slot.Child(0).SetActive(true);
    slot.Child(0).Get<Image>().sprite = item->img;
    // A single piece is shown without a number.
    if (find.count <= 1) return;

    auto& count = slot.Child(1).Get<Label>();
    count.SetActive(true);
    count.text = "x" + std::to_string(find.count);
    // Red marks a find that does not fit whole: if the limit were 99, a stock of 98 and a find of
    // 2 would give 100. The sum saturates, so a huge count cannot wrap round and look small.
    if (SaturatingAdd(SuperGameMaster::FindItemStock(find.id), find.count) > Define::HaveItemMax)
        count.color = OverTheCap;
}

}  // namespace

void TravelResultPanel::Describe(Description<TravelResultPanel>& d) {
    d.Field("MainUI", &TravelResultPanel::MainUI);
    d.Field("SubUI", &TravelResultPanel::SubUI);
    d.Field("CollectionResultPanel", &TravelResultPanel::CollectionResultPanel);
    d.Field("CompleteStampImage", &TravelResultPanel::CompleteStampImage);
    d.Field("CollectionImage", &TravelResultPanel::CollectionImage);
    d.Field("collectionName", &TravelResultPanel::collectionName);
    d.Field("firstFindGlow", &TravelResultPanel::firstFindGlow);
    d.Field("QuestionImg", &TravelResultPanel::QuestionImg);
    d.Field("SpecialtyImagePanel", &TravelResultPanel::SpecialtyImagePanel);
    d.Field("itemPref", &TravelResultPanel::itemPref);
    d.Field("numBase_Clover", &TravelResultPanel::numBase_Clover);
    d.Field("numBase_Ticket", &TravelResultPanel::numBase_Ticket);
    d.Operation("PushClose", &TravelResultPanel::PushClose);
}

void TravelResultPanel::CreateResult(bool success, int _evtId, const TripHaul& haul, int goalNodeId) {
    LangImageModule::SetSpritesIn(Object());
    evtId = _evtId;
    // Remembered so that Check_VirtualClover can later take out exactly what is entered here.
    getClover = haul.clover;
    Controller->CloverUI->Add_VirtualClover(getClover);
    numBase_Clover->createNumObj(haul.clover, true);
    numBase_Ticket->createNumObj(haul.tickets, true);
    ShowStage(!success);
    // A failed trip skips the first stage, so its contents are not filled in.
    if (!success) return;

    // Only the first collectible among the finds is shown. With none, empty finds included, the
    // page shows what the destination had to offer.
    if (const auto found = std::ranges::find_if(haul.finds, Define::IsCollectible, &TripHaul::Find::id);
        found != haul.finds.end())
        ShowFoundCollectible(Define::CollectionIdOf(found->id));
    else
        ShowMissedCollectible(goalNodeId);
    ShowSpecialties(haul);
}

// One of the two is active at any time, and the other methods read the stage from SubUI.
void TravelResultPanel::ShowStage(bool second) {
    MainUI->SetActive(!second);
    SubUI->SetActive(second);
}

void TravelResultPanel::ShowFoundCollectible(int collectionId) {
    if (const auto* collectible = SuperGameMaster::sDataBase->CollectDB.Find(collectionId))
        ShowCollectible(*collectible, SuperGameMaster::FindCollection(collectionId));
}

// What there was to find in the destination's prefecture.
void TravelResultPanel::ShowMissedCollectible(int goalNodeId) {
    const ScriptableDataBase& tables = *SuperGameMaster::sDataBase;
    const NodeDataFormat* goal = tables.NodeDB.Find(goalNodeId);
    const NodePrefDataFormat* prefecture = goal ? tables.NPrefDB.Find(goal->pathId) : nullptr;
    // If the node or its prefecture is unknown, or the prefecture has no collectible, the whole
    // panel is hidden.
    if (!prefecture || prefecture->collectionId == -1) return CollectionResultPanel->SetActive(false);

    const CollectionDataFormat* collectible = tables.CollectDB.Find(prefecture->collectionId);
    if (!collectible) {
        Journal::Warning(
            "[TravelResultPanel] 県庁所在地のいっぴんＩＤが正しくありません： goalNodeId = {} / "
            "nodeData.pathId = {} / "
            "PrefData.collectionId = {}",
            goalNodeId, goal->pathId, prefecture->collectionId);
    } else if (SuperGameMaster::FindCollection(collectible->id)) {
        // Missed this time but found on an earlier trip, so it may be shown openly with its stamp.
        ShowCollectible(*collectible, true);
    } else {
        // Not found yet: the question mark stands in, and the name is not given away.
        CollectionImage->sprite = QuestionImg;
        CollectionImage->SetNativeSize();
    }
}

void TravelResultPanel::ShowCollectible(const CollectionDataFormat& collectible, bool owned) {
    CollectionImage->sprite = collectible.img;
    collectionName->text = collectible.name;
    CompleteStampImage->SetActive(owned);
    firstFindGlow->SetActive(!owned);
}

void TravelResultPanel::ShowSpecialties(const TripHaul& haul) {
    std::vector<TripHaul::Find> specialties = haul.finds;
    // Collectibles have their own panel, so they must not take up a slot here.
    std::erase_if(specialties, [](TripHaul::Find find) { return Define::IsCollectible(find.id); });
    // The number of slots is fixed. Two specialties fill the first two and leave the rest empty;
    // any beyond SpecialtyMax are not shown.
    for (int index = 0; index < SpecialtyMax; ++index) {
        SceneObject& slot = itemPref.Instantiate(SpecialtyImagePanel);
        if (index < std::ssize(specialties)) FillSlot(slot, specialties[index]);
    }
}

// The first push turns to the second stage, the next one removes the page. The stage is switched
// before the clover check, which does nothing while SubUI is hidden.
void TravelResultPanel::PushClose() {
    if (SubUI->ActiveSelf()) {
        PlaySound("SE_Cursor");
        Controller->DeleteTravelResultPanel(evtId);
    } else {
        PlaySound("SE_Enter");
        ShowStage(true);
        Check_VirtualClover();
    }
}

void TravelResultPanel::Check_VirtualClover() {
    // May be called repeatedly for one page: the exchange leaves 0 behind, so 30 clover is taken
    // out as -30 once and as 0 after that. Negating in 64 bits keeps even the smallest int from
    // overflowing before Saturate brings it back into range.
    if (SubUI->ActiveSelf())
        Controller->CloverUI->Add_VirtualClover(Saturate(-std::int64_t{std::exchange(getClover, 0)}));
}

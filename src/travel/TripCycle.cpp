// The frog's round: it rests at home, travels, and rests again; with no lunch packed, it drifts.
#include <fmt/format.h>

#include "data/Saturating.h"
#include "travel/EventTimerManager.h"
#include "travel/Planning.h"

using namespace Planning;

int Planning::EarlyDeparture(const SaveDataFormat& record) {
    return Saturate(std::int64_t{record.restTime} - record.standbyWait);
}

namespace {

using Define::BagItem;
using Define::DeskItem;
using TimerEvent::Type;

constexpr int Empty = -1;

SaveDataFormat& Record() {
    return *SuperGameMaster::saveData;
}

void Lower(int& seconds, std::int64_t by) {
    seconds = SaturatingAdd(seconds, -by);
}

// The player has finished packing, so the whole planned trip moves forward to the early departure.
void LeaveEarly() {
    SaveDataFormat& record = Record();
    const int shift = EarlyDeparture(record);
    for (const Type type : {Type::GoTravel, Type::BackHome, Type::Picture})
        EventTimerManager::Proc(shift, type);
    record.restTime = std::exchange(record.standbyWait, 0);
    record.standby = false;
    Lower(record.lastTravelTime, shift);
}

void CountRestDown(int timeSpan) {
    SaveDataFormat& record = Record();
    Lower(record.standbyWait, timeSpan);
    Lower(record.restTime, timeSpan);
    if (record.standby && record.standbyWait <= 0) LeaveEarly();
    if (record.restTime <= 0) record.home = false;
}

// A return stays active until the player has seen it, perhaps over several loads, and only the first of them
// may plan what follows. A return is new if it came since the last load, or if it ends the current plan.
bool HasJustReturned(Type type, int timeSpan) {
    const DateTime now = SuperGameMaster::Get_LoadDeviceTime();
    return std::ranges::any_of(EventTimerManager::get_ActEvtList_forType(type),
                               [&](const EventTimerFormat& event) {
                                   return event.addTime > now.AddSeconds(-timeSpan) ||
                                          event.addTime >= now.AddSeconds(Record().lastTravelTime);
                               });
}

// When a load falls on a trip's very last second, the frog is home while its departure still runs. That has
// to use up this trip's bag, not the next one's.
void FinishDeparture() {
    const auto departures = EventTimerManager::get_ActEvtList_forType(Type::GoTravel);
    if (!departures.empty() && departures.front().timeSpanSec == 0)
        EventTimerManager::Proc(1, Type::GoTravel);
}

// The rest begins at the moment the last trip or drift ended.
void BeginRest() {
    SaveDataFormat& record = Record();
    const int rest = Dice::Get().Range(Define::FROG_RESTTIME, Define::FROG_RESTTIME_MAX);
    record.standbyWait = SaturatingAdd(record.lastTravelTime, rest / 2);
    record.restTime = SaturatingAdd(record.lastTravelTime, rest);
    record.lastTravelTime = record.restTime;
    record.home = record.restTime > 0;
}

// Rest after rest and trip after trip, up to the present or to the last lunch.
void CatchUp(bool bagIsFresh) {
    FinishDeparture();
    do {
        if (!std::exchange(bagIsFresh, false)) SuperGameMaster::EmptyBagItem();
        BeginRest();
        if (!TravelSimulator::ResetBag()) return;
        TravelSimulator::GoTravel(Record().restTime);
        EventTimerManager::Proc(0, Type::GoTravel);
    } while (Record().lastTravelTime < 0);
}

// Copies of the bag and the desk.
struct Packing {
    std::vector<int> bag = SuperGameMaster::GetBagList(), desk = SuperGameMaster::GetDeskList();

    int& Slot(BagItem slot) { return bag.at(static_cast<int>(slot)); }

    std::vector<int> OnDesk(DeskItem first, DeskItem last) const {
        std::vector<int> items;
        for (int slot = static_cast<int>(first); slot <= static_cast<int>(last); ++slot)
            if (desk.at(slot) != Empty) items.push_back(desk[slot]);
        return items;
    }

    bool HasLunch() {
        return Slot(BagItem::LunchBox) != Empty ||
               !OnDesk(DeskItem::LunchBox_1, DeskItem::LunchBox_2).empty();
    }

    // Draws the slot's item from the candidates, which keep what it leaves for the next slot.
    void Fill(BagItem slot, std::vector<int>& choice) {
        if (Slot(slot) != Empty || choice.empty()) return;
        Slot(slot) = TakeAny(choice);
        *std::ranges::find(desk, Slot(slot)) = Empty;
    }

    void Fill(BagItem slot, DeskItem first, DeskItem last) {
        auto choice = OnDesk(first, last);
        Fill(slot, choice);
    }

    void Log(std::string_view outcome) const {
        Journal::Info("[TravelSimulator] {} / bag[{}] / desk[{}]", outcome, fmt::join(bag, ","),
                      fmt::join(desk, ","));
    }
};

void LogState(std::string_view outcome) {
    const auto spelt = [](bool flag) { return flag ? "True" : "False"; };
    Journal::Info("[TravelSimulator] {}　home = {} / drift = {}", outcome, spelt(Record().home),
                  spelt(Record().drift));
}

void PlanTripAnew() {
    if (TravelSimulator::ResetBag()) {
        TravelSimulator::GoTravel(Record().restTime);
        LogState("在宅中であるため、旅行イベントの再生成を行ないました。");
    } else {
        Record().lastTravelTime = Record().restTime;
        LogState("「べんとう」がないため、旅行イベントを作成できません。");
    }
}

void PlanReturnFromDrift() {
    if (Packing().HasLunch()) {
        const int delay = Dice::Get().Range(Define::FROG_DRIFTRETURNTIME, Define::FROG_DRIFTRETURNTIME_MAX);
        EventTimerManager::TimerAdd(WaitingEvent(Type::Return, delay, 0, {delay}));
        Record().lastTravelTime = delay;
        LogState("放浪中のため、帰還イベントを生成しました。");
    } else {
        Record().lastTravelTime = -1;
        LogState("「べんとう」がないため、帰還イベントを作成できません。");
    }
}

}  // namespace

void TravelSimulator::Proc(int timeSpan) {
    SaveDataFormat& record = Record();
    if (record.home) CountRestDown(timeSpan);
    Lower(record.lastTravelTime, timeSpan);

    const bool backFromDrift = HasJustReturned(Type::Return, timeSpan);
    if (backFromDrift) SetReturnState();
    if (backFromDrift || HasJustReturned(Type::BackHome, timeSpan)) CatchUp(backFromDrift);
    if (record.lastTravelTime >= 0) return;

    if (!record.drift) EventTimerManager::ActiveAdd(WaitingEvent(Type::Drift, -1, 0, {-1}));
    SetDriftState();
}

void TravelSimulator::StandByTravel() {
    if (!Record().home && !Record().drift) {
        LogState("在宅中・放浪中ではないため、イベントの再生成は行ないません。");
        return;
    }
    for (const Type type : {Type::GoTravel, Type::BackHome, Type::Picture, Type::Drift, Type::Return})
        EventTimerManager::delete_Act_Timer_EvtList_forType(type);
    if (Record().home)
        PlanTripAnew();
    else
        PlanReturnFromDrift();
}

bool TravelSimulator::ResetBag() {
    Packing packing;
    if (packing.Slot(BagItem::LunchBox) != Empty) {
        packing.Log("旅行イベントを作成しました：かばん");
        return true;
    }
    if (!packing.HasLunch()) {
        packing.Log("かばん・つくえに弁当がありません：（放浪）");
        return false;
    }
    packing.Fill(BagItem::LunchBox, DeskItem::LunchBox_1, DeskItem::LunchBox_2);
    packing.Fill(BagItem::Amulet, DeskItem::Amulet_1, DeskItem::Amulet_2);
    auto tools = packing.OnDesk(DeskItem::Tool_1, DeskItem::Tool_4);
    packing.Fill(BagItem::Tool_1, tools);
    packing.Fill(BagItem::Tool_2, tools);
    SuperGameMaster::SaveBagList(packing.bag);
    SuperGameMaster::SaveDeskList(packing.desk);
    packing.Log("旅行イベントが作成できます：つくえ");
    return true;
}

void TravelSimulator::SetReturnState() {
    SaveDataFormat& record = Record();
    record.home = true;
    record.drift = false;
    record.restTime = 0;
}

void TravelSimulator::SetDriftState() {
    SaveDataFormat& record = Record();
    record.home = false;
    record.drift = true;
    record.restTime = record.lastTravelTime = record.standbyWait = 0;
}

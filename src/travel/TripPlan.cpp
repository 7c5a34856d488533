// Decides a whole trip, and turns it into timed events.
#include "data/Saturating.h"
#include "data/save/EventValues.h"
#include "travel/EventTimerManager.h"
#include "travel/Planning.h"
#include "travel/TripPostcards.h"

using namespace Planning;

namespace {

using Code = TravelSimulator::EventCode;
using TripPostcards::Moment;

// The value of a picture step is the id of the edge it happened on. Steps that LimitChances turned
// into NONE fall through to the default and send nothing.
std::optional<int> PostcardOf(const TravelSimulator::Event& step, Moment moment) {
    switch (step.code) {
        case Code::Picture_Normal: return TripPostcards::Normal(step.val);
        case Code::Picture_Tools: return TripPostcards::Tools(step.val);
        case Code::Picture_Unique: return TripPostcards::Unique(step.val, moment);
        default: return std::nullopt;
    }
}

void Send(std::optional<int> postcard, Moment moment) {
    if (postcard)
        EventTimerManager::TimerAdd(WaitingEvent(TimerEvent::Type::Picture, moment.seconds, *postcard,
                                                 PostcardMoment{.companion = moment.companion}.Values()));
}

// A frog that gave up still brings its clover and tickets, but no items.
Homecoming HomecomingOf(bool arrived, int length, const std::vector<ItemListFormat>& finds) {
    Homecoming home{.reached = arrived, .seconds = length, .haul = TravelSimulator::HaulOf(finds)};
    if (!arrived) home.haul.finds.clear();
    return home;
}

}  // namespace

void TravelSimulator::GoTravel(int addTime, int _goalNodeId) {
    const int traveler = GetStartTraveler();
    // Drawn even when the caller names a goal; -1 stands for "no goal given".
    const int drawnGoal = getGoal(traveler, addTime);
    const int goal = _goalNodeId == -1 ? drawnGoal : _goalNodeId;
    const int start = getStart(goal);
    const Travel travel = TestTravel(TestMode::NONE, Tables().get_NodeDB_AreaName_forId(start), start, goal);
    const auto finds = getItem(travel.route);
    auto timeline = getEvt(travel, traveler);
    // Has to come before the loop below, which sends a postcard for each picture step still in the
    // timeline.
    TripPostcards::LimitChances(timeline);

    int length = 0;
    Moment moment;
    for (const Event& step : timeline) {
        // Steps hold minutes and the events hold seconds: steps of 30 and 45 minutes make a length
        // of 4500. The departure delay addTime goes into moment.seconds but not into length.
        length += step.time * 60;
        moment.seconds = SaturatingAdd(addTime, length);
        // Updated before the step's postcard is chosen, so pictures later in the timeline are
        // tested against the companion met here.
        if (step.code == Code::Traveler) moment.companion = step.val;
        Send(PostcardOf(step, moment), moment);
    }

    // The timeline opens with a START step, so back() is valid. It ends in GOAL or TimeUp.
    const bool arrived = timeline.back().code == Code::GOAL;
    // Queued for a trip that failed too. The goal becomes the event's evtId, which ApplyHomecoming
    // counts as visited if the frog arrived.
    EventTimerManager::TimerAdd(WaitingEvent(TimerEvent::Type::BackHome, moment.seconds, goal,
                                             HomecomingOf(arrived, length, finds).Values()));
    // Uses the moment left over from the last step, so the destination's picture shares its time
    // with the return home.
    if (arrived) Send(TripPostcards::Destination(goal, moment), moment);
    EventTimerManager::TimerAdd({.id = -1,
                                 .timeSpanSec = addTime,
                                 .activeTime = length,
                                 .evtType = TimerEvent::Type::GoTravel,
                                 .evtValue = {length},
                                 .addTime = SaveDataFormat::Never()});
    SuperGameMaster::SetLastTravelTime(moment.seconds);
}

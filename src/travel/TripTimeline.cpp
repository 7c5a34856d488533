// How a routed trip unfolds, minute by minute.
#include "foundation/collections/ListExtensions.h"
#include "travel/Planning.h"

using namespace Planning;

namespace {

using Code = TravelSimulator::EventCode;
using Step = TravelSimulator::Event;

// The best bonus among the levels for this way, and at least 0.
int ToolsBonus(Node::WayType way) {
    int bonus = 0;
    for (const int level : ToolsLevels(way))
        bonus =
            std::max(bonus, LocalApplication::ListExtensionsLocal::Get(Define::PICTURE_TOOLS_PLUSPER, level));
    return bonus;
}

std::optional<Code> DrawPictureChance(const NodeEdgeDataFormat& edge) {
    // Without any weight the dice are not touched. Otherwise BASE_PICTURE_PER decides first
    // whether there is a chance at all.
    if (edge.nTagPer + edge.tTagPer + edge.uTagPer <= 0 || Draw(100) >= Define::BASE_PICTURE_PER)
        return std::nullopt;
    // An edge with no tools weight does not get one from the packed gear.
    const int tools = edge.tTagPer == 0 ? 0 : edge.tTagPer + ToolsBonus(edge.wayType);
    // Drawn out of 100 and not out of the sum, so the draw can miss all three weights. Their order
    // has to match the array of codes below.
    const int hit = WeightHit({edge.uTagPer, tools, edge.nTagPer}, Draw(100));
    if (hit == -1) return std::nullopt;
    return std::array{Code::Picture_Unique, Code::Picture_Tools, Code::Picture_Normal}[hit];
}

// The frog on its way, with the time and the strength that its bag gives it.
class Walk {
public:
    // Reads the bag once, before the first step. The travel is kept by reference and has to
    // outlive the walk.
    Walk(const TravelSimulator::Travel& travel, int travelerId)
        : travel(travel), goal(travel.route.empty() ? -1 : travel.route.back()), companion(travelerId) {
        using enum Item::EffectElm;
        for (const auto& effect :
             TravelSimulator::getBagItemEffect({Item::EffectType::HP, Item::EffectType::FRIENDSHIP})) {
            if (effect.elm == H_UP) stamina += effect.value;
            if (effect.elm == H_UP_RND) stamina += Draw(effect.value);
            // Takes the default out again, so the first such effect replaces it: a value of 10
            // gives a budget of 600 minutes.
            if (effect.elm == H_MAXTIME) budget += effect.value * 60 - Define::TRAVEL_TIME_MIN;
            if (effect.elm == F_NONE && effect.value != -1) encounterBonus += effect.value;
        }
    }

    // Callable on a temporary alone, because it moves the timeline out and leaves the walk used
    // up.
    std::vector<Step> ToTheEnd() && {
        timeline.push_back({0, Code::START, travel.route.empty() ? -1 : travel.route.front()});
        if (companion != TravelSimulator::NoTraveler) timeline.push_back({0, Code::Traveler, companion});

        if (travel.route.empty() || travel.cost >= TravelSimulator::Unreached)
            GiveUp();
        else if (travel.edgeRoute.empty())
            timeline.push_back({0, Code::GOAL, goal});
        // The last stop of the route is the goal, so the loop ends there at the latest. It ends
        // sooner if the frog gives up or passes the goal earlier on the route.
        for (std::size_t edge = 0; !Ended(); ++edge) Cross(edge);
        return std::move(timeline);
    }

private:
    bool Ended() const { return timeline.back().code == Code::GOAL || timeline.back().code == Code::TimeUp; }

    void GiveUp(std::string_view when = "") {
        // The step lasts for whatever is left of the budget: 600 minutes with 500 used up ends in
        // a TimeUp step of 100.
        timeline.push_back({std::max(0, budget), Code::TimeUp, goal});
        Journal::Info("[TravelSimulator] 旅の途中で力尽きました{}", when);
    }

    void Cross(std::size_t index) {
        int minutes = travel.edgeCost[index];
        for (const Step& rest : TravelSimulator::restCheck(stamina, minutes)) {
            // A rest has to leave at least one minute of the budget, whereas walking may use it up
            // exactly.
            if (budget - rest.time < 1) return GiveUp("（休憩中）");
            timeline.push_back(rest);
            budget -= rest.time;
            // A Rest step holds the minutes walked before sitting down, which are part of the
            // edge. RestComplete holds the pause, which costs budget but covers no ground.
            if (rest.code == Code::Rest) minutes -= rest.time;
            stamina = Define::BASE_HP;
        }
        if (minutes > budget) return GiveUp();
        budget -= minutes;
        stamina -= minutes;

        // The first thing that happens on an edge carries its minutes.
        const auto happen = [&](Code code, int value) {
            timeline.push_back({std::exchange(minutes, 0), code, value});
        };
        const int next = travel.route[index + 1];
        const NodeEdgeDataFormat* edge = Tables().NEdgeDB.Find(travel.edgeRoute[index]);
        // The last edge offers no companion and no picture chance; the goal's own postcard is
        // chosen in GoTravel.
        if (edge && next != goal) {
            // Comes before the picture, so a companion met on this edge already counts for a
            // postcard from it.
            if (MeetsCompanion(*edge)) happen(Code::Traveler, companion);
            if (const auto chance = DrawPictureChance(*edge)) happen(*chance, edge->id);
        }
        happen(next == goal ? Code::GOAL : Code::Arrival, next);
    }

    // Sets the companion when it succeeds, so at most one is met on a trip, and none if the frog
    // set out with one. The bonus does not help on an edge whose enc_per is 0.
    bool MeetsCompanion(const NodeEdgeDataFormat& edge) {
        if (companion != TravelSimulator::NoTraveler || edge.enc_per == 0) return false;
        const auto* met = Tables().PCharaDB.Find(&PictureCharaDataFormat::name, edge.enc_name);
        if (!met || Draw(100) >= edge.enc_per + encounterBonus) return false;
        companion = met->id;
        return true;
    }

    const TravelSimulator::Travel& travel;
    const int goal;
    int companion;
    // Minutes until the next rest, and until the frog gives up.
    int stamina = Define::BASE_HP;
    int budget = Define::TRAVEL_TIME_MIN;
    int encounterBonus = 0;
    std::vector<Step> timeline;
};

}  // namespace

// Splits an edge wherever the strength runs out. With 100 left, a BASE_HP of 200 and an edge of
// 350, the frog rests after 100 and again after 200 more, and the last 50 are left to the caller.
// Strength that exactly covers the edge needs no rest.
std::vector<Step> TravelSimulator::restCheck(int refHP, int refcost) {
    std::vector<Step> rests;
    for (int walked = refHP; walked < refcost; walked += Define::BASE_HP) {
        rests.push_back({rests.empty() ? refHP : Define::BASE_HP, Code::Rest, 0});
        rests.push_back({Define::REST_TIME, Code::RestComplete, 0});
    }
    return rests;
}

std::vector<Step> TravelSimulator::getEvt(const Travel& refTravel, int travelerId) {
    return Walk(refTravel, travelerId).ToTheEnd();
}

/*
 * Plays the game without scenes, on the one static record and clock that the game's own classes
 * use. Simulate lives through a run of days: each visit moves the clock, handles the events that
 * came due, spends and packs, and the Diary keeps what came of it. MeasureReach plays no days but
 * sends the frog on many single trips and averages them. Both begin by replacing the record, and
 * both hold a SeededDice while they draw, so calls must not overlap.
 */
#include "world/Simulation.h"

#include "data/rules/Achievements.h"
#include "data/rules/Raffle.h"
#include "data/rules/Shop.h"
#include "data/save/EventValues.h"
#include "platform/device/SeededDice.h"
#include "travel/EventTimerManager.h"
#include "travel/FirstTrip.h"
#include "travel/Friends.h"
#include "travel/LocalEventManager.h"
#include "travel/Mailbox.h"
#include "travel/Planning.h"
#include "travel/Trips.h"

using namespace Planning;

namespace {

using Events = EventTimerManager;
using Game = SuperGameMaster;
using TimerEvent::Type;

constexpr int Empty = -1;
constexpr int Hour = 3600, Day = 24 * Hour;
// Far enough apart for the whole field to grow again.
constexpr std::array VisitHours{8, 13, 21};
constexpr int LeavesInTheField = 20, FourLeafPercent = 1;

SaveDataFormat& Record() {
    return *Game::saveData;
}

// The clock is set here too, so that the first LoadAt measures from the start of this game and not
// from an earlier one.
void BeginNewGame(DateTime now) {
    Record() = {};
    Record().initialize();
    Record().DataDiffCheck();
    Game::deviceTime = now;
}

// What a loading does with the date and the time that has passed, short of painting the postcards. The time
// server always answers, with the simulated date.
void LoadAt(DateTime now) {
    // The exchange sets the new time and hands back the old one, from which the elapsed time is
    // taken. A visit at 13 after one at 8 passes 18000 seconds to every step.
    const DateTime before = std::exchange(Game::deviceTime, now);
    Game::localEventManager->TakeServerTime(now);
    Game::localEventManager->ApplyServerDate();

    const int elapsed = static_cast<int>(now.SecondsSince(before));
    for (const Game::ElapsedStep step : Game::ElapsedSteps) Game::ApplyElapsedStep(step, elapsed);
}

void PickClover() {
    for (int leaf = 0; leaf < LeavesInTheField; ++leaf) {
        if (Draw(100) < FourLeafPercent)
            Game::GetItem(Define::FourLeafCloverID, 1);
        else
            Game::getCloverPoint(1);
    }
}

// Each from its entry, saying yes to every leaflet and promotion; a letter is deleted once read.
void OpenMail() {
    // The loop runs over a copy, because removing letters changes the record's list.
    for (const MailEventFormat& mail : std::vector(Record().MailList)) {
        if (mail.mailEvt == Mail::EvtId::Leaflet) {
            Mailbox::AcceptLeaflet(mail.mailId);
        } else if (mail.mailEvt == Mail::EvtId::Promotion) {
            Mailbox::AcceptPromotion(mail);
        } else {
            // The index is looked up anew for each letter, since earlier removals shift those
            // behind.
            Mailbox::Open(Mailbox::IndexOf(mail.mailId));
            Mailbox::Remove(mail.mailId);
        }
    }
}

// With any specialty from the pantry.
void FeedTheGuest() {
    const auto visits = Events::get_ActEvtList_forType(Type::Friend);
    // Only the first visit is looked at, and a guest already fed gets nothing more.
    if (visits.empty() || FriendVisit::Of(visits.front()).fed) return;
    auto pantry = Game::GetItemList();
    // The list is a copy, so striking entries leaves the stock alone.
    std::erase_if(pantry, [](const auto& entry) {
        return Tables().ItemDB.Find(entry.id)->type != Item::Type::Specialty;
    });
    if (!pantry.empty()) Friends::Serve(visits.front(), *Tables().ItemDB.Find(TakeAny(pantry).id));
}

// Any prize that has room.
void TakeTheReward(Prize::Rank ball) {
    if (ball == Prize::Rank::White) {
        Raffle::RefundWhiteBall();
        return;
    }
    if (Raffle::CloverInstead(ball)) return;
    auto prizes = Raffle::Prizes(ball);
    std::erase_if(prizes, Raffle::AtCap);
    Raffle::TakePrize(TakeAny(prizes));
}

void PlayTheRaffle() {
    while (Raffle::PayForRoll()) TakeTheReward(Raffle::Draw());
}

// One player's game from the tutorial to the last day. `day` and `diary` are not reset, so a Life
// can be lived only once.
class Life {
public:
    Life(Temper temper, DateTime firstDay) : temper(temper), firstDay(firstDay) {}

    Diary Live(int days) {
        PlayTheTutorial();
        // A visit not later than the clock is skipped. The tutorial takes the first day's visit at
        // 8, so the first real one is at 13. With no days to live, only the tutorial is played.
        for (; day <= days; ++day)
            for (const int hour : VisitHours)
                if (const DateTime now = At(hour); now > Game::deviceTime) LookIn(now);
        diary.cloverEarned = Game::get_Flag(Flag::Type::CLOVER_NUM);
        return diary;
    }

private:
    // Counted from midnight of the first day: day 2 at 13 is 86400 + 46800 = 133200 seconds on.
    DateTime At(int hour) const { return firstDay.AddSeconds((day - 1) * Day + hour * Hour); }

    void PlayTheTutorial() {
        BeginNewGame(At(VisitHours.front()));
        // With the four-leaf clover below, this makes one full field of twenty. It has to come
        // before the purchase, which is paid from it.
        Game::getCloverPoint(LeavesInTheField - 1);
        Game::GetItem(Define::FourLeafCloverID, 1);
        Shop::Buy(*Tables().ItemDB.Find(Define::TutorialBuyItemID));
        Game::SaveBagList({Define::TutorialBuyItemID, Define::FourLeafCloverID, Empty, Empty});
        FirstTrip::Cancel();
        FirstTrip::Plan();
        // No time passes here, but the loading steps still run with 0 seconds, and ReadTheNews
        // then handles what is active.
        LoadAt(Game::deviceTime);
        ReadTheNews();

        Game::SetTutorialStep(Tutorial::Step::Complete);
        Mailbox::PostWelcome();
        Friends::SeedVisits();
        FirstTrip::StartClock();
        // Whole minutes, so 5400 seconds give 90. It stays unset when no postcard is waiting on a
        // timer.
        if (const auto postcards = Events::get_TimerEvtList_forType(Type::Picture); !postcards.empty())
            diary.firstPostcard = postcards.front().timeSpanSec / 60;
        OpenMail();
        Pack();
    }

    // The order matters. Time passes first, so that events are due; clover, letters and prizes
    // come in before the shopping, and the shopping before the packing, which may need a new tool.
    // The diary is filled in last, so that the day's gains count for that day.
    void LookIn(DateTime now) {
        LoadAt(now);
        ReadTheNews();
        PickClover();
        FeedTheGuest();
        OpenMail();
        PlayTheRaffle();
        Shopper::GoShopping();
        Pack();
        NoteWhatIsNew();
    }

    void ReadTheNews() {
        for (const EventTimerFormat& event : Events::get_ActiveList()) {
            // A friend's visit stays active, as FeedTheGuest looks for it later in the same visit.
            if (event.evtType == Type::Friend) continue;
            if (event.evtType == Type::BackHome) {
                WelcomeHome(event);
                continue;
            }
            if (event.evtType == Type::Picture) {
                ++diary.postcardsSent;
                // Emplace leaves an id that is already there alone, so the map keeps the day of
                // the first copy.
                diary.postcards.emplace(event.evtId, day);
            } else if (event.evtType == Type::GoTravel) {
                Trips::CountDeparture();
            }
            Events::delete_ActEvt_forId(event.id);
        }
        // Told last, as the garden tells it.
        if (const auto visits = Events::get_ActEvtList_forType(Type::Friend);
            !visits.empty() && Friends::IsNews(visits.front()))
            Friends::AnnounceArrival(visits.front());
    }

    void WelcomeHome(const EventTimerFormat& trip) {
        // The count has to be read before ApplyHomecoming. If it has not changed afterwards, the
        // frog did not get to the goal, and the trip counts without an arrival.
        const int visitsBefore = Game::GetCount_GoalList(trip.evtId);
        Trips::ApplyHomecoming(trip);
        ++diary.trips;
        if (Game::GetCount_GoalList(trip.evtId) == visitsBefore) return;
        ++diary.arrivals;
        diary.destinations.emplace(trip.evtId, day);
    }

    // The bag when the frog is at home, and otherwise the desk, for its next trip.
    void Pack() {
        std::vector<int> desk = Game::GetDeskList();
        const bool home = Game::GetHome();
        // Leaves alone what is ready: a bag on standby, or a desk that already has a lunch in its
        // first slot.
        if (home ? Game::GetStandby() : desk.front() != Empty) return;

        // At home a lunch left in the bag is kept. While the frog is away, the pieces in its bag
        // are passed as in use, so the desk cannot promise them again.
        const auto bag = home ? Shopper::ChooseBag(temper, Game::GetBagList().front(), {})
                              : Shopper::ChooseBag(temper, Empty, Game::GetBagList());
        // Without a lunch nothing is saved, not even the amulet and tools chosen. The next visit
        // tries again, and counts again if it fails.
        if (bag.front() == Empty) {
            ++diary.wentWithout;
            return;
        }
        if (home) {
            Game::SaveBagList(bag);
            // The bag was chosen with nothing marked as in use, so it may hold pieces that lay on
            // the desk. Clearing the desk keeps them from being in both.
            Game::SaveDeskList(std::vector(Define::DESKITEMS, Empty));
            Game::SetStandby(true);
        } else {
            // The desk has more slots than the bag: lunch in 0, amulet in 2, tools in 4 and 5.
            Game::SaveDeskList({bag[0], Empty, bag[1], Empty, bag[2], bag[3], Empty, Empty});
        }
        TravelSimulator::StandByTravel();
    }

    void NoteWhatIsNew() {
        const ScriptableDataBase& db = Tables();
        for (const auto& specialty : db.SpecialtyDB.data)
            if (Game::FindSpecialty(specialty.itemId)) diary.specialties.emplace(specialty.id, day);
        // Keepsakes of package content are noted when found, but a missing one does not hold back
        // the day on which the rest is complete.
        bool allAtHome = true;
        for (const auto& keepsake : db.CollectDB.data) {
            if (Game::FindCollection(keepsake.id))
                diary.keepsakes.emplace(keepsake.id, day);
            else if (!Define::IsPackageContent(keepsake.id))
                allAtHome = false;
        }
        for (const auto& title : db.AchieveDB.data) {
            // Titles already in the diary are passed over, so each is awarded once.
            if (diary.titles.contains(title.id) || !Achievements::Reached(title)) continue;
            Game::Set_GetAchieve(title.id);
            diary.titles.emplace(title.id, day);
        }
        if (allAtHome && !diary.lastHomeKeepsake) diary.lastHomeKeepsake = day;
        if (!diary.shelfBought && Shopper::OwnsTheShelf()) diary.shelfBought = day;
    }

    const Temper temper;
    const DateTime firstDay;
    int day = 1;
    Diary diary;
};

// Old events are cleared first, so that the homecoming at index 0 belongs to this trip. The bag
// stays in the record afterwards, and MeasureReach relies on that.
bool Arrives(const std::vector<int>& bag, int goal) {
    Events::ResetEvent();
    Game::SaveBagList(bag);
    TravelSimulator::GoTravel(1, goal);
    return Homecoming::Of(Events::get_TimerEvtList_forType(Type::BackHome).at(0)).reached;
}

// With the bag as it is packed.
int WalkTo(int goal) {
    const auto map = TravelSimulator::getDNode(Tables().get_NodeDB_AreaName_forId(goal));
    return TravelSimulator::Dijkstra(map, TravelSimulator::getStart(goal), goal).cost;
}

// Picks greedily: the tool that is best alone, then the one that helps most beside it. Every try
// overwrites the record's bag, so use the returned one.
std::vector<int> QuickestBag(int lunchId, Kit kit, int goal) {
    std::vector<int> bag{lunchId, Empty, Empty, Empty};
    if (kit == Kit::None) return bag;
    for (const int slot : {2, 3}) {
        // Pairs compare by cost and then by id, so of two tools at 300 the lower id wins. The slot
        // stays Empty unless some tool brings the cost below Unreached.
        std::pair quickest{TravelSimulator::Unreached, Empty};
        for (const auto& tool : Tables().ItemDB.data) {
            // This keeps the second slot from repeating the first tool; during the first pass
            // bag[2] is still Empty and excludes nothing.
            if (tool.type != Item::Type::Tool || tool.id == bag[2]) continue;
            // A tool's last effect is its grade.
            if (kit == Kit::Plain && tool.effectValue.back() > 1) continue;
            auto tried = bag;
            tried[slot] = tool.id;
            Game::SaveBagList(tried);
            quickest = std::min(quickest, {WalkTo(goal), tool.id});
        }
        bag[slot] = quickest.second;
    }
    return bag;
}

}  // namespace

Diary Simulate(Temper temper, std::uint32_t seed, int days) {
    // The dice have to exist before the draw below, which picks the starting day: 0 gives 1
    // January, 31 gives 1 February. The same seed and arguments thus repeat the same game.
    const SeededDice dice(seed);
    return Life(temper, DateTime(2025, 1, 1).AddSeconds(Draw(365) * Day)).Live(days);
}

Reach MeasureReach(int lunchId, Kit kit) {
    constexpr int Tries = 40;
    // A fixed seed and date, so that lunches and kits are compared on equal terms.
    const SeededDice dice(1);
    BeginNewGame({2025, 5, 1});

    Reach reach;
    int walked = 0, completed = 0, trips = 0;
    for (const auto& goal : Tables().NGoalDB.data) {
        if (Define::IsPackageContent(goal.id)) continue;
        const auto bag = QuickestBag(lunchId, kit, goal.id);
        int arrivals = 0;
        for (int i = 0; i < Tries; ++i, ++trips) {
            arrivals += Arrives(bag, goal.id);
            // The goal is chosen while the bag from the trip above is still packed. The next trip
            // takes that same bag, though its tools were picked for goal.id.
            const int chosen = TravelSimulator::getGoal(TravelSimulator::NoTraveler, 0);
            completed += Arrives(bag, chosen);
            // Emptied before the walk is measured, or the tools would shorten it.
            Game::EmptyBagItem();
            walked += WalkTo(chosen);
        }
        // Adds one from 36 arrivals in 40, as 36 * 10 >= 40 * 9; 35 are too few.
        reach.destinations += arrivals * 10 >= Tries * 9;
    }
    reach.distance = walked / trips;
    // Multiplying first keeps the fraction from being cut to 0: 100 * 150 / 200 is 75.
    reach.success = 100 * completed / trips;
    return reach;
}

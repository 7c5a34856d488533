/*
 * Simulates a year for many players of two tempers, prints what they achieved, and measures it
 * against fixed targets. OnPlayers fills the diaries for one temper, and the sections it calls
 * draw their figures from them; OnReach needs no diaries and measures the lunches themselves. A
 * line from Judge counts towards the verdict, one from Note only informs. The game's tables have
 * to be loaded first.
 */
#include "world/Report.h"

#include <numeric>

#include "travel/Planning.h"
#include "world/Simulation.h"

using Planning::Tables;

namespace {

// Never lies one past the year, so those who never got something sort behind everyone who did and
// still count in a median.
constexpr int Year = 365, Never = Year + 1;
constexpr int MostPercent = 85;

// "40 (25 to 70)": the median, and the range without the lowest and the highest tenth.
std::string Spread(std::vector<int> days) {
    std::ranges::sort(days);
    const auto at = [&](std::size_t percent) {
        // The index is rounded down: for 40 players the three are 19, 3 and 35 in the sorted list.
        // The list must not be empty.
        const int day = days[(days.size() - 1) * percent / 100];
        return day == Never ? "never" : std::to_string(day);
    };
    return fmt::format("{} ({} to {})", at(50), at(10), at(90));
}

class Report {
public:
    void OnPlayers(Temper temper, int players) {
        // The diaries of the previous temper must not mix with these. Both tempers run on the same
        // seeds, 1 to `players`.
        diaries.clear();
        for (int seed = 1; seed <= players; ++seed) diaries.push_back(Simulate(temper, seed, Year));
        fmt::print("{} players, {} of them, for a year. Days are given as median (10 % to 90 %).\n", temper,
                   players);
        OnTrips();
        OnPace();

        const ScriptableDataBase& db = Tables();
        // A destination's row has no name of its own here, so the node with the same id supplies
        // it. Each row needs such a node, as the result of Find is used directly.
        OnCollection("destinations", &Diary::destinations, db.NGoalDB,
                     [&](const auto& row) { return db.NodeDB.Find(row.id)->picTag; });
        OnCollection("postcards", &Diary::postcards, db.PictureDB, &PictureDataFormat::name);
        OnCollection("specialties", &Diary::specialties, db.SpecialtyDB,
                     [&](const auto& row) { return db.ItemDB.Find(row.itemId)->name; });
        OnCollection("keepsakes", &Diary::keepsakes, db.CollectDB, &CollectionDataFormat::name);
        OnCollection("titles", &Diary::titles, db.AchieveDB, &AchieveDataFormat::name);
    }

    void OnReach() {
        fmt::print(
            "Each lunch's mean walk and arrivals, and the destinations in reach with no, plain and fine "
            "tools.\n");
        const auto everywhere = std::ranges::count_if(
            Tables().NGoalDB.data, [](const auto& goal) { return !Define::IsPackageContent(goal.id); });
        // Each lunch is held against the one before it in the shop's table, so the order of the
        // rows decides the verdict. The first is held against a default Reach.
        Reach cheaper;
        for (const auto& place : Tables().ShopDB.data) {
            const ItemDataFormat& lunch = *Tables().ItemDB.Find(place.itemId);
            if (lunch.type != Item::Type::LunchBox) continue;
            const Reach bare = MeasureReach(lunch.id, Kit::None);
            const int plain = MeasureReach(lunch.id, Kit::Plain).destinations;
            const int fine = MeasureReach(lunch.id, Kit::Fine).destinations;
            // A lunch has to beat the previous one in both distance and destinations; a tie in
            // either is a miss.
            const bool lunchHelps =
                bare.distance > cheaper.distance && bare.destinations > cheaper.destinations;
            // Better tools must never lose a destination, and fine ones must gain at least one,
            // unless nothing is left to gain. 5, 7, 9 passes; 8, 8, 8 passes only if there are
            // just 8 destinations.
            const bool toolsHelp = bare.destinations <= plain && plain <= fine &&
                                   (fine > bare.destinations || fine == everywhere);
            Judge(lunchHelps && toolsHelp && bare.success >= MostPercent,
                  fmt::format("{:16} {:3} minutes, {:3} %  {:2} {:2} {:2}", lunch.name, bare.distance,
                              bare.success, bare.destinations, plain, fine));
            cheaper = bare;
        }
    }

    // Starts true and can only fall: one missed target settles it for all that follows, while the
    // later lines are still judged and printed.
    bool allMet = true;

private:
    void Judge(bool met, const std::string& line) {
        allMet &= met;
        fmt::print("{:>8}  {}\n", met ? "ok" : "MISSED", line);
    }

    static void Note(const std::string& line) { fmt::print("{:10}{}\n", "", line); }

    template <class Figure>
    std::vector<int> Each(Figure figure) const {
        std::vector<int> figures;
        // invoke lets the figure be a member pointer, as Mean passes, or a lambda. The result has
        // one entry for each diary, in the same order.
        for (const Diary& diary : diaries) figures.push_back(std::invoke(figure, diary));
        return figures;
    }

    double Mean(int Diary::*count) const {
        const auto counts = Each(count);
        // Starting from 0.0 makes the sum a double, so the division keeps its fraction.
        return std::reduce(counts.begin(), counts.end(), 0.0) / counts.size();
    }

    void OnTrips() {
        // A player without a postcard counts as having waited the whole year, 525600 minutes,
        // which is sure to miss the target below.
        const auto waits =
            Each([](const Diary& diary) { return diary.firstPostcard.value_or(Year * 24 * 60); });
        const auto [soonest, latest] = std::ranges::minmax(waits);
        // The slowest player decides, not the average: three hours at most.
        Judge(latest <= 3 * 60,
              fmt::format("first postcard {} to {} minutes after the tutorial", soonest, latest));

        // One mean over the other equals all arrivals over all trips, so a player who travels more
        // weighs more. Means of 180 arrivals and 200 trips give 90 %.
        const double trips = Mean(&Diary::trips), success = 100 * Mean(&Diary::arrivals) / trips;
        Judge(success >= MostPercent, fmt::format("{:.1f} % of trips arrive", success));
        Note(fmt::format("{:.2f} trips and {:.0f} clover a day, {:.1f} postcards a trip", trips / Year,
                         Mean(&Diary::cloverEarned) / Year, Mean(&Diary::postcardsSent) / trips));
        const double without = Mean(&Diary::wentWithout);
        // A single player who goes without once is enough to miss this.
        Judge(without == 0, fmt::format("could not pay for a lunch {} times a year", without));
    }

    void OnPace() {
        const auto last = Each([](const Diary& diary) { return diary.lastHomeKeepsake.value_or(Never); });
        // Those who never finish stand at day 366 and so count as late.
        const auto inTime = std::ranges::count_if(last, [](int day) { return day >= 30 && day <= 92; });
        // At least two thirds, in whole numbers: of 40 players 27 will do, as 81 >= 80, but 26
        // will not.
        Judge(inTime * 3 >= std::ssize(last) * 2,
              fmt::format(
                  "last keepsake of the four lands on day {}; in the second or third month for {} of {}",
                  Spread(last), inTime, last.size()));
        for (const auto& keepsake : Tables().CollectDB.data) {
            const auto found = [&](const Diary& diary) {
                // A missing keepsake becomes Never, so that Spread can say "never" instead of
                // leaving the player out.
                return diary.keepsakes.contains(keepsake.id) ? diary.keepsakes.at(keepsake.id) : Never;
            };
            Note(fmt::format("  {:16} {}", keepsake.place, Spread(Each(found))));
        }
        Note("whole shelf bought on day " +
             Spread(Each([](const Diary& diary) { return diary.shelfBought.value_or(Never); })));
    }

    // Every row has to be had by most players.
    template <class Row, class Name>
    void OnCollection(std::string_view what, FirstDays Diary::*list, const Table<Row>& table, Name name) {
        const auto owners = [&](const Row& row) {
            return std::ranges::count_if(diaries,
                                         [&](const Diary& diary) { return (diary.*list).contains(row.id); });
        };
        const auto hadBy = [&](int day) {
            auto counts = Each([&](const Diary& diary) {
                // Counts the entries whose first day is no later than `day`, so the figures can
                // only grow from a week to a year.
                return static_cast<int>(
                    std::ranges::count_if(diary.*list, [=](auto first) { return first.second <= day; }));
            });
            std::ranges::sort(counts);
            // The middle player's count. For an even number of players it is the upper of the two
            // in the middle, index 20 of 40.
            return counts[counts.size() / 2];
        };
        // The row with the fewest owners speaks for the whole table: if enough players have it,
        // every other row has at least as many. Among equals the first is named. The table must
        // not be empty.
        const Row& rarest = *std::ranges::min_element(table.data, {}, owners);
        const std::string least =
            owners(rarest) == std::ssize(diaries)
                ? "everyone had all"
                : fmt::format("only {} had {}", owners(rarest), std::invoke(name, rarest));
        // Strictly more than half: of 40 players 21 will do, 20 will not.
        Judge(owners(rarest) * 2 > std::ssize(diaries),
              fmt::format("{} {}: {} in a week, {} in a month, {} in three, {} in the year; {}",
                          table.Count(), what, hadBy(7), hadBy(30), hadBy(92), hadBy(Year), least));
    }

    std::vector<Diary> diaries;
};

}  // namespace

bool ReportBalance(int players) {
    Report report;
    for (const Temper temper : {Temper::Purposeful, Temper::Easygoing}) report.OnPlayers(temper, players);
    report.OnReach();
    return report.allMet;
}

/*
 * Checks that the typed views of an event's plain list of numbers read back what they wrote, and
 * that a list which is too short gives fallbacks. Each view writes with Values and reads with Of.
 */
#include <gtest/gtest.h>

#include "data/save/EventTimerFormat.h"
#include "data/save/EventValues.h"

using Define::Gift;

namespace {

EventTimerFormat Holding(std::vector<int> values) {
    return {.evtValue = std::move(values)};
}

// Sends the view through an EventTimerFormat, so writing and reading have to agree on every
// position.
template <class View>
View ReadBack(const View& view) {
    return View::Of(Holding(view.Values()));
}

TEST(EventValues, EachViewReadsBackWhatItWrote) {
    for (const Homecoming& home :
         {Homecoming{.reached = true, .seconds = 1800, .haul = {7, 2, {{10000, 1}, {3001, 3}}}},
          Homecoming{.reached = false, .seconds = 3 * 3600, .haul = {7, 0, {}}}})
        EXPECT_EQ(ReadBack(home), home) << home.seconds;
    EXPECT_EQ(ReadBack(PostcardMoment{.companion = 4}), PostcardMoment{.companion = 4});
    const FriendVisit visit{.place = 2, .fed = true, .meals = {3000, 3001, -1}, .announced = 1};
    EXPECT_EQ(ReadBack(visit), visit);
    EXPECT_EQ(ReadBack(FriendGift{.kind = Gift::Ticket, .amount = 4}),
              (FriendGift{.kind = Gift::Ticket, .amount = 4}));
}

// An old or damaged save may hold fewer values; what is missing reads as nothing gained.
TEST(EventValues, MissingValuesReadAsTheirFallbacks) {
    EXPECT_EQ(Homecoming::Of(Holding({})), Homecoming{});
    // The first value is reversed: 1 reads as not reached, and 0, as below, as reached.
    EXPECT_FALSE(Homecoming::Of(Holding({1, 60, 5, 1})).reached);
    // The haul is stored in pairs of item and count, so the last 3000, which has no count, is
    // dropped.
    EXPECT_EQ(Homecoming::Of(Holding({0, 60, 5, 1, 3000})),
              (Homecoming{.reached = true, .seconds = 60, .haul = {5, 1, {}}}));
    EXPECT_EQ(PostcardMoment::Of(Holding({})).companion, -1);
    // Only the last value is missing, and announced falls back to 0.
    EXPECT_EQ(FriendVisit::Of(Holding({1, 1, 3000, 3001, 3002})),
              (FriendVisit{.place = 1, .fed = true, .meals = {3000, 3001, 3002}, .announced = 0}));
    EXPECT_EQ(FriendVisit::Of(Holding({})), FriendVisit{});
    EXPECT_EQ(FriendGift::Of(Holding({})), (FriendGift{.kind = Gift::NONE, .amount = 0}));
}

}  // namespace

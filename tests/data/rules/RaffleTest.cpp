/*
 * Runs the white-ball refund at several moments of the season: the loop zeroes the record, enters
 * the moment, stores white as the pending result, then compares what the refund left behind.
 */
#include <gtest/gtest.h>

#include "data/master/Define.h"
#include "data/master/ScriptableDataBase.h"
#include "data/rules/Raffle.h"
#include "support/Seasons.h"
#include "support/TestGame.h"

namespace {

using Master = SuperGameMaster;
using Prize::Rank;

struct RaffleRules : testing::Test, TestGame {};

// Another white row comes first in the table: the refund is still the row that the white ball names.
TEST_F(RaffleRules, AWhiteBallGivesBackItsOwnRowAndCouponsForAsLongAsTheSeasonRuns) {
    auto& prizes = Master::sDataBase->PrizeDB.data;
    prizes = {{.itemId = -1, .stock = 7, .rank = Rank::White, .id = 77},
              {.itemId = -1, .stock = 3, .rank = Rank::White, .id = Define::PRIZE_WHITE_ID}};
    for (const SeasonCase& at : SeasonCases) {
        SCOPED_TRACE(at);
        Record().ticket = Record().coupon = 0;
        at.Enter();
        Master::SetTmpRaffleResult(static_cast<int>(Rank::White));
        EXPECT_EQ(Raffle::RefundWhiteBall(), at.InSeason());
        // The 3 is the stock of the second row, not the 7 of the first. Tickets come out of season
        // too; the coupons and the returned bool depend on it.
        EXPECT_EQ(Master::TicketStock(), 3);
        EXPECT_EQ(Record().coupon, at.InSeason() ? 3 : 0);
        EXPECT_EQ(Master::GetTmpRaffleResult(), static_cast<int>(Rank::NONE));
    }
}

}  // namespace

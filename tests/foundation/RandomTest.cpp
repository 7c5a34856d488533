/*
 * Compares the draws of Xorshift and of the shared generators with fixed values, then checks the
 * limits of ranges, weights and chances. The helpers that take no generator draw from shared
 * state, so a test that depends on their results seeds RandomId::Default first.
 */
#include "foundation/util/Random.h"

#include <climits>

#include "foundation/Stage.h"

using namespace LocalApplication;
using namespace LocalApplication::Util;

using Random = Stage;

// The expected draws come from a separate implementation of xorshift128.
TEST_F(Random, FirstDrawsAreTheKnownOnes) {
    Xorshift zero(0);
    for (const Xorshift::Word expected : {2438161521u, 2438166107u, 2438161521u, 521284221u, 359183618u})
        EXPECT_EQ(zero.NextUInt32(), expected);
    EXPECT_EQ(Xorshift(123456789, 362436069, 521288629, 88675123).NextUInt32(), 3701687786u);

    SetRandomSeed(RandomId::Default, 0x0123456789abcdefu);
    RandomInt(GetRandom(RandomId::Map));
    EXPECT_EQ(RandomInt(-10, 10), -4);
    // A float is a 16 bit draw divided by 65535, so 1 itself can come up.
    EXPECT_EQ(RandomFloat(), 53913 / 65535.f);
    EXPECT_EQ(RandomInt(), -721895543);

    SetRandomSeed(RandomId::Default, 0);
    std::vector list{0, 1, 2, 3, 4};
    EXPECT_THAT(Shuffle(list), ElementsAre(1, 3, 2, 4, 0));
}

TEST_F(Random, AnEmptyRangeIsAnErrorAndTheFullOneIsNot) {
    Xorshift rand(0);
    // The full range holds 2^32 values, a count that wraps to 0 in 32 bits, yet it must not pass
    // for an empty range.
    EXPECT_EQ(rand.NextInt(INT_MIN, INT_MAX), 2438161521 + INT_MIN);
    EXPECT_THROW(rand.NextInt(5, 4), std::out_of_range);
    EXPECT_THROW(RandomChoice(std::vector<int>()), std::out_of_range);
    EXPECT_THROW(GetRandom(RandomId::Max), std::out_of_range);
    EXPECT_EQ(WeightedChoice(std::vector{0, 0}), -1);
    // Without any weight the index form can answer -1, but the form that returns an item has
    // nothing to return and throws.
    EXPECT_THROW(WeightedChoice(std::vector{0}, std::vector{'a'}), std::out_of_range);
}

TEST_F(Random, ChancesAndSharesKeepToTheirBounds) {
    std::array<int, 3> picked{};
    SetRandomSeed(RandomId::Default, 99);
    for (int i = 0; i < 1000; ++i) {
        // A -1 from WeightedChoice would make at() throw. The weights add up to 4, so index 0
        // should come up in about 250 of 1000 rounds and index 1 never.
        ++picked.at(WeightedChoice(std::vector{1, 0, 3}));
        ASSERT_FALSE(RandomTrueByPercent(0));
        ASSERT_TRUE(RandomTrueByPercent(100));
        ASSERT_THAT(RandomWeights(10, 3),
                    testing::AllOf(testing::SizeIs(3), testing::Each(testing::Ge(0)),
                                   testing::ResultOf([](const auto& parts) { return Sum(parts); }, 10)));
    }
    EXPECT_NEAR(picked[0], 250, 50);
    EXPECT_EQ(picked[1], 0);
    // The character takes three bytes in UTF-8, so drawing single bytes would break it.
    EXPECT_EQ(RandomString("蛙", 3), "蛙蛙蛙");
}

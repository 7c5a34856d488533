/*
 * Pins the edge cases of the number, sequence, flag and geometry helpers, mostly at the limits of
 * int, at zero and with bounds or signs that look wrong. Nearly all of them are pure functions
 * checked by value. The exception is the set of flick base vectors, which GetVectorArrowDirection
 * reads as shared state, so the test that changes them has to put them back.
 */
#include <gmock/gmock.h>

#include <climits>

#include "foundation/util/Arrow.h"
#include "foundation/util/AspectRatio.h"
#include "foundation/util/BitFlags.h"
#include "foundation/util/Counter.h"
#include "foundation/util/Sequences.h"

using namespace LocalApplication;
using namespace LocalApplication::Util;
using testing::ElementsAre;

TEST(Numbers, RemaindersNeverDivideByZeroOrOverflow) {
    struct Case {
        int x, m, mod, mod2;
    };
    // A modulus of 0 returns x. For -5 and -3 the C++ remainder is -2, which Mod2 keeps, while Mod
    // gives -5, one modulus further down. INT_MIN % -1 would overflow in plain C++, and in the
    // last case adding the modulus to the remainder would.
    for (const auto [x, m, mod, mod2] : {Case{-1, 5, 4, 4},
                                         {7, 0, 7, 7},
                                         {-5, -3, -5, -2},
                                         {INT_MIN, -1, 0, 0},
                                         {INT_MAX - 1, INT_MAX, INT_MAX - 1, INT_MAX - 1}}) {
        EXPECT_EQ(Mod(x, m), mod) << x << " by " << m;
        EXPECT_EQ(Mod2(x, m), mod2) << x << " by " << m;
    }
    EXPECT_EQ(Modf(-0.5f, 2), 1.5f);
    // The result takes the sign of the divisor: 5 - 6 is -1.
    EXPECT_EQ(Modf2(5, -3), -1);
    EXPECT_EQ(Modf2(5, 0), 5);
}

TEST(Numbers, StepsWrapOrStopAtTheirBounds) {
    // Incr and Decr wrap, Inc and Dec stop. Here 2 + 10 leaves the range 0 to 5 and comes back in
    // at 0.
    EXPECT_EQ(Incr(2, 0, 5, 10), 0);
    EXPECT_EQ(Decr(0, 4), 4);
    EXPECT_EQ(Incr(9, -1), 0);
    EXPECT_EQ(Incr(INT_MAX, 1, INT_MAX), 1);
    EXPECT_EQ(Inc(INT_MAX), INT_MAX);
    EXPECT_EQ(Inc(short{32767}), 32767);
    EXPECT_EQ(Dec(0), 0);
    // Taking away INT_MIN means going up, beyond what int can hold, so the result stops at the
    // upper bound 5.
    EXPECT_EQ(Dec(1, 0, 5, INT_MIN), 5);
    // When the bounds are crossed, the upper one wins.
    EXPECT_EQ(Clip(5, 10, 3), 3);

    Counter counter(2, 0, 3);
    // A braced list is evaluated from left to right, so the calls act on the counter in the order
    // written. Decr(2) goes from 0 by way of 3 to 2, and Dec(9) then stops at 0.
    EXPECT_THAT((std::vector{counter.Inc(), counter.Inc(), counter.Incr(), counter.Decr(2), counter.Dec(9)}),
                ElementsAre(3, 3, 0, 2, 0));
}

TEST(Numbers, SequencesAreLazyAndCanBeReadAgain) {
    const auto digits = EnumDigit(-120);
    // Digits come lowest first and each keeps the sign of the number. INT_MIN has no positive
    // counterpart in int.
    EXPECT_THAT(digits.ToVector(), ElementsAre(0, -2, -1));
    EXPECT_THAT(digits.ToVector(), ElementsAre(0, -2, -1));
    EXPECT_EQ(CountDigits(INT_MIN), 10);
    EXPECT_EQ(CountDigits(0), 1);
    // The end is excluded, and the step after INT_MAX - 1 would overflow. A step of 0 stays on 4
    // and never reaches 9, so only one increment is tried.
    EXPECT_THAT(Range(INT_MAX - 3, INT_MAX, 2).ToVector(), ElementsAre(INT_MAX - 3, INT_MAX - 1));
    EXPECT_EQ(*++Range(4, 9, 0).begin(), 4);

    // Rounding down gives 3 and 3, and the last share takes the remaining 4. Weights that are all
    // 0 split evenly, and no weights at all leave the quantity whole.
    EXPECT_THAT(SplitQuantityByRatio(10, {1, 1, 1}).ToVector(), ElementsAre(3, 3, 4));
    EXPECT_THAT(SplitQuantityByRatio(10, {0, 0}).ToVector(), ElementsAre(5, 5));
    EXPECT_THAT(SplitQuantityByRatio(10, {INT_MAX, INT_MAX}).ToVector(), ElementsAre(5, 5));
    EXPECT_THAT(SplitQuantityByRatio(10, {}).ToVector(), ElementsAre(10));
}

TEST(Numbers, ANegativeDigitNamesNoFlag) {
    // Digits 0 and 3 give 1 + 8, and -1 adds nothing. Digit 33 below wraps to bit 1, which is 2.
    EXPECT_EQ(CreateFlag(std::vector{0, 3, -1}), 9);
    EXPECT_EQ(FlagOnByDigit(0, 33), 2);
    EXPECT_EQ(FlagOffByDigit(-1, 31), INT_MAX);
    EXPECT_FALSE(IsFlagOnByDigit(-1, -1) || IsFlagOffByDigit(0, -1));
    EXPECT_EQ(NumberOfZeroBits(-2), 1);
}

TEST(Geometry, DiagonalsFallToUpAndDown) {
    for (const auto& [v, arrow] : {std::pair{Vec3(0, 5, 0), Arrow::Up},
                                   {{-3, 0, 0}, Arrow::Left},
                                   {{3, 2.9f, 0}, Arrow::Right},
                                   {{0, 0, 0}, Arrow::Unknown},
                                   {{1, 1, 0}, Arrow::Up},
                                   {{1, -1, 0}, Arrow::Down}})
        EXPECT_EQ(GetVectorArrowDirection(v), arrow) << v.x << ", " << v.y;
    EXPECT_EQ(GetVectorArrowDirection({1, 1, 0}, 60), Arrow::Unknown);
}

TEST(Geometry, SizesKeepTheirProportions) {
    EXPECT_EQ(CalcSameRatioSizeByMax(100, 200, 50), Vec2(25, 50));
    // Integer arguments give an integer size, so 2.5 is cut to 2.
    EXPECT_EQ(CalcSameRatioSizeByMax(2, 1, 5), Vec2(5, 2));
    EXPECT_EQ(CalcSameRatioSizeByMax(2.f, 1.f, 5.f), Vec2(5, 2.5f));
    EXPECT_EQ(CalcInscribedSize({100, 50}, {50, 50}), Vec2(50, 25));
    // The third size is a further limit: 50 x 25 is halved again to fit a height of 12.5.
    EXPECT_EQ(CalcInscribedSize({100, 50}, {50, 50}, {80, 12.5f}), Vec2(25, 12.5f));
    EXPECT_EQ(CalcCircumscribedSize({100, 50}, {50, 50}), Vec2(100, 50));
    EXPECT_EQ(CalcCircumscribedSize({0, 50}, {25, 25}), Vec2(0, 25));
    // 100 * cos 30 is 86.6, which with the centre's 1 rounds to 88, and 100 * sin 30 is 50.
    EXPECT_EQ(Round(CalcAroundPos({1, 0, 0}, 90, 30, 100)), Vec3(88, 50, 0));
}

TEST(Geometry, SlantedDirectionsAreCentredBetweenTheirNeighbours) {
    FlickUpBase = Vec3(5, 5, 0);
    // The length of a base counts: the dot product with (5, 5) is 20 and with the unit vector to
    // the right only 3, although right is the nearer angle.
    EXPECT_EQ(GetVectorArrowDirection({3, 1, 0}), Arrow::Up);
    NoramlizeFlickBase();
    EXPECT_EQ(GetVectorArrowDirection({3, 1, 0}), Arrow::Right);
    // 67.5 is halfway between the 45 degrees set above and the 90 midway between right and left.
    EXPECT_NEAR(Degree(std::acos(NormDot(*FlickUpBase, {1, 0, 0}))), 67.5f, 0.01f);

    // The bases outlive this test, and others in the same process rely on the straight ones.
    FlickUpBase = Vec3(0, 1, 0);
    FlickDownBase = Vec3(0, -1, 0);
    FlickLeftBase = Vec3(-1, 0, 0);
    FlickRightBase = Vec3(1, 0, 0);
}

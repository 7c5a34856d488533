/*
 * Pins down the edge cases of the collection helpers: indexes past either end, empty lists,
 * missing keys, full queues and tree positions that do not exist. Several calls are gathered in
 * one vector and compared in one go, so an expected value belongs to the call at the same place.
 * The helpers differ in how they fail: some clip, some return a fallback and some throw, and
 * callers depend on which.
 */
#include <gmock/gmock.h>

#include <climits>
#include <map>

#include "foundation/collections/DictionaryExtensions.h"
#include "foundation/collections/LimitedQueue.h"
#include "foundation/collections/ListExtensions.h"
#include "foundation/collections/NTree.h"
#include "foundation/collections/Tuples.h"
#include "foundation/util/Grid.h"

using namespace LocalApplication;
using namespace LocalApplication::Util;
using testing::ElementsAre;

namespace {
NAMED_ENUM(Weather, NONE = -1, Sun, Rain);
}

TEST(Lists, IndexesStopOrWrapAtTheEnds) {
    const std::vector<int> three{1, 2, 3}, none;
    // The plain forms stay at the last or first index; the loop forms wrap, so 0 + 4 in a list of
    // three gives 1.
    EXPECT_THAT((std::vector{NextIndex(three, 2), NextIndexLoop(three, 0, 4), PreviousIndex(three, 0),
                             PreviousIndexLoop(three, 0)}),
                ElementsAre(2, 1, 0, 2));
    // For an empty list the clipping forms return -1 but the loop form returns 0, which is no
    // valid index there.
    EXPECT_THAT((std::vector{ClipIndex(none, 0), NextIndex(none, 0), NextIndexLoop(none, 0)}),
                ElementsAre(-1, -1, 0));
    // The end index is included and clipped: 10 sums everything, and -5 becomes 0 and leaves the
    // first element.
    EXPECT_THAT((std::vector{SumUntil(three, 10), SumUntil(three, -5), SumUntil(none, 0)}),
                ElementsAre(6, 1, 0));
    EXPECT_EQ(Sum(std::vector{INT_MAX, 1}), INT_MIN);
    EXPECT_EQ(ListExtensionsLocal::Get(three, 3, -7), -7);
    EXPECT_EQ(MaxLengthOfArrays(none, three), 3);
}

TEST(Lists, AreEditedInPlace) {
    using namespace ListExtensions;
    std::vector list{1, 2, 3};
    // Replaces one element by two, giving 1, 8, 9, 3. Push then adds 5 at the front, where Pop
    // takes it again. Setting index 6 lengthens the list and fills the gap with 0, while index -1
    // is ignored.
    ReplaceAtRange(list, 1, {8, 9});
    Push(list, 5);
    SetToArray(list, 6, 7);
    SetToArray(list, -1, 7);
    EXPECT_THAT(list, ElementsAre(5, 1, 8, 9, 3, 0, 7));
    EXPECT_EQ(Length(list), 6);
    EXPECT_EQ(Pop(list), 5);

    list.clear();
    EXPECT_THROW(Peek(list), std::out_of_range);
    EXPECT_THROW(RemoveLast(list), std::out_of_range);
    EXPECT_THROW(ReplaceAt(list, 0, 1), std::out_of_range);
}

TEST(Lists, AGridIsFilledRowByRow) {
    // Three values do not fill 2 by 2. For the empty list 0 * -1 does equal its size, so the
    // negative side has to be refused by itself.
    EXPECT_FALSE(ConvertMatrix(std::vector{1, 2, 3}, 2, 2) || ConvertMatrix(std::vector<int>(), 0, -1));
    auto grid = ConvertMatrix(std::vector{1, 2, 1, 4, 5, 6}, 2, 3).value();
    Replace(grid, 1, 0);
    EXPECT_THAT(ConvertSingleArray(grid), ElementsAre(0, 2, 0, 4, 5, 6));
    // Sums within one row: 4 + 5 = 9 up to column 1, the whole row 15 for a column past the end,
    // and 0 for a row that does not exist.
    EXPECT_THAT((std::vector{SumUntil(grid, 1, 1), SumUntil(grid, 1, 9), SumUntil(grid, 2, 0)}),
                ElementsAre(9, 15, 0));
    EXPECT_FALSE(IsValidIndex(grid, 0, 3));
}

TEST(Lists, KeysAndMembersAreWalkedInOrder) {
    using namespace DictionaryExtensions;
    const std::map<int, char> dic{{10, 'a'}, {20, 'b'}, {30, 'c'}};
    // An unknown key such as 15 yields the fallback, even though 20 would come next.
    EXPECT_THAT((std::vector{FindNextKey(dic, 10, -1), FindNextKey(dic, 30, -1), FindNextKeyLoop(dic, 30, -1),
                             FindPreviousKey(dic, 10, -1), FindPreviousKeyLoop(dic, 10, -1),
                             FindNextKey(dic, 15, -1)}),
                ElementsAre(20, 30, 10, 10, 30, -1));
    EXPECT_EQ(Get(dic, 15, '?'), '?');

    // The values come in unsigned order, so NONE, being -1, is last although declared first; Max
    // compares signed and gives Rain.
    EXPECT_THAT(GetEnumValues<Weather>(), ElementsAre(Weather::Sun, Weather::Rain, Weather::NONE));
    EXPECT_EQ(EnumUtil::Max<Weather>(), Weather::Rain);
    EXPECT_THROW(EnumUtil::ParseByName<Weather>("rain"), std::invalid_argument);
}

TEST(LimitedQueue, OverflowsByItsPolicy) {
    const auto fed = [](Overflow policy, int capacity = 2) {
        LimitedQueue<int> queue(capacity);
        queue.WhenOverflow = policy;
        for (const int item : {1, 2, 3}) queue.Enqueue(item);
        return queue;
    };
    const auto failsWith = [](const char* text) {
        return testing::ThrowsMessage<std::logic_error>(testing::StrEq(text));
    };
    EXPECT_THAT(fed(Overflow::Refuse), ElementsAre(1, 2));
    // A value that names no policy behaves like Refuse.
    EXPECT_THAT(fed(Overflow{9}), ElementsAre(1, 2));
    EXPECT_THAT(fed(Overflow::DropOldest), ElementsAre(2, 3));
    EXPECT_THAT(fed(Overflow::DropNewest), ElementsAre(1, 3));
    EXPECT_THAT([&] { fed(Overflow::Fail); }, failsWith("Queue is full."));
    // With capacity 0 there is no oldest item to drop, so the failure is that of an empty queue.
    EXPECT_THAT([&] { fed(Overflow::DropOldest, 0); }, failsWith("Queue empty."));
    EXPECT_THAT([] { LimitedQueue<int>(1).Dequeue(); }, failsWith("Queue empty."));
    EXPECT_EQ(LimitedQueue<int>(1, -1).Dequeue(), -1);

    auto queue = fed(Overflow::DropOldest, 5);
    // Negative positions count from the end, so -2 is the 2; positions too far out are clipped to
    // the last or first item.
    EXPECT_THAT((std::vector{queue.Peek(-2), queue.Peek(10), queue.Peek(-10)}), ElementsAre(2, 3, 1));
    queue.SetCapacity(1);
    EXPECT_THAT(queue, ElementsAre(3));
}

TEST(NTree, IsWalkedDepthFirstAndCountsChildrenFromOne) {
    NTree root('r');
    // AddChild returns the new child, so x hangs below a at depth 2, not beside it.
    root.AddChild('a').AddChild('x');
    root.AddChild('b');
    std::string visits;
    NTree<char>::Traverse(root, [&](char name, int depth) { visits += name + std::to_string(depth); });
    EXPECT_EQ(visits, "r0a1x2b1");
    EXPECT_EQ(root.GetChild(2)->Data, 'b');
    EXPECT_FALSE(root.GetChild(0) || root.GetChild(3));
}

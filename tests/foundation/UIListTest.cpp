/*
 * Scrolls a list built in code and checks, point by point over its view, that the reused cells
 * show the entries due there. When the list fills a cell, the fixture writes the entry's index
 * into the cell's label, so a place on the screen can be read back as a number. The tests choose
 * layout and scroll options first, then call Start, move the content by code, wheel or drag, and
 * step a frame before comparing. What is due at a column and row comes from a function that each
 * test supplies, with -1 for an empty place.
 */
#include "foundation/list/UIList.h"

#include <climits>
#include <glm/common.hpp>
#include <set>

#include "foundation/Stage.h"
#include "foundation/ui/ButtonUtil.h"
#include "foundation/ui/UIUtil.h"
#include "foundation/util/Numbers.h"
#include "platform/ui/Label.h"

using namespace LocalApplication;

namespace {

// A view of 400 x 400 with cells of 100 x 60, each labelled with its entry's index.
struct RecyclingList : Stage {
    RecyclingList() {
        Button& cell = ButtonUtil::Create(list.root);
        UIUtil::SetUiSize(cell, 100, 60);
        list.SetCellPrototype(cell);
        // The index is written on every fill, so a cell that is reused without an update still
        // shows its old number and fails the probes. The set keeps distinct cells, the counter
        // keeps fills.
        list.Content().OnUpdateItem().Subscribe([this](const ListCellUpdateEvent& event) {
            UIUtil::SetUiText(event.cell, std::to_string(event.index));
            everFilled.insert(event.cell);
            ++fills;
        });
    }

    // Layout and scroll options must be set before this call. Clearing the counter after the first
    // frame leaves it to count just the refills that later moves cause.
    void Start() {
        list.Init();
        Step();
        fills = 0;
    }

    // What the cell at that distance from the view's top left says; -1 when there is none.
    int ShownAt(float right, float down) {
        const Rect window = Interface::ScreenRect(view.Object());
        // The screen's y grows upwards, so a distance down is taken from the view's top edge. A
        // hit counts only when it is a direct child of the content.
        const SceneObject* hit = Pointer::WidgetAt({window.min.x + right, window.Max().y - down});
        return hit && hit->Parent() == view.content ? std::stoi(hit->FindInChildren<Label>()->text) : -1;
    }

    // Probes the whole view for the entry that belongs at each place.
    void ExpectEntries(const std::function<int(int column, int row)>& entry) {
        // The content moves left and up as the list scrolls right and down, hence the flipped x.
        // Scrolled by (130, 70), the probe at (30.5, 0.5) lies at (160.5, 70.5), which with cells
        // of 100 x 60 is column 1, row 1.
        const Vec2 scrolled = view.ContentPosition() * Vec2(-1, 1);
        // The steps of 57 and 90 are shorter than a cell of 100 x 60, so no row or column in sight
        // is skipped.
        for (float down = 0.5f; down < 400; down += 57)
            for (float right = 30.5f; right < 400; right += 90) {
                const Vec2 place = glm::floor((scrolled + Vec2(right, down)) / layout.cellSize);
                ASSERT_EQ(ShownAt(right, down), entry(place.x, place.y))
                    << "in column " << place.x << ", row " << place.y;
            }
    }

    // The order of these members matters: the view and the layout are references taken from the
    // list, which must exist first. Assigning to the layout therefore changes the list itself.
    const UIList list = UIList::Create();
    ScrollController2& view = *list.sc;
    UIListLayout& layout = list.Layout();
    std::set<SceneObject*> everFilled;
    int fills = 0;
};

struct LongList : RecyclingList {
    LongList() {
        layout.InitVertical(3, 10000);
        layout.ResizeCellWidthToAdjust();
    }

    void ExpectEntries() {
        RecyclingList::ExpectEntries([](int column, int row) {
            // 10000 entries in 3 columns need 3334 rows, or 10002 places, so the last two places
            // stay empty. The modulo serves the endless list, where row 3334 is row 0 again and
            // row -1 is row 3333.
            const int index = Util::Mod(row, 3334) * 3 + column;
            return index < 10000 ? index : -1;
        });
    }
};

TEST_F(LongList, IsScrolledThroughToItsEndWithOnePoolOfCells) {
    Start();
    // The pool holds one row more than the 8 counted: (8 + 1) * 3 = 27 cells.
    EXPECT_THAT((std::vector{layout.row, layout.cellInView, layout.rowMax, layout.cellMax}),
                ElementsAre(8, 27, 3334, 10002));
    // One row leaves and one enters, which costs 3 fills. The jump of 1000 rows after it leaves
    // nothing in sight to keep, yet costs the pool's 27 fills and not one for each row passed.
    view.MoveContentByGridCoord(0, 1);
    Step();
    EXPECT_EQ(fills, 3);
    view.MoveContentByGridCoord(0, 1000);
    Step();
    EXPECT_EQ(fills, 3 + 27);

    // Each turn of the wheel is a fifth larger than the last, so the moves grow from small ones to
    // long jumps, and the loop reaches the end of 3334 rows in few frames.
    for (float notches = -1.3f; view.NormalizedPosition().y > 0; notches *= 1.2f) {
        InputFeed::Move(CentreOf(view));
        InputFeed::Scroll({0, notches});
        Step();
        // A fatal failure leaves just the function it occurs in, so without this wrapper the loop
        // would run on after a wrong entry.
        ASSERT_NO_FATAL_FAILURE(ExpectEntries());
    }
    // At the end the content stands at 3334 * 60 - 400 = 199640. The point 390 further down is
    // 200030, inside row 3333, whose first entry is 9999.
    EXPECT_EQ(ShownAt(30, 390), 9999);
    EXPECT_EQ(view.content->ChildCount(), 27);
    EXPECT_EQ(everFilled.size(), 27u);
}

TEST_F(LongList, WrapsAroundInBothDirectionsWhenEndless) {
    list.Scroll().EnableInfinityScroll();
    Start();
    for (const int direction : {1, -1}) {
        view.SetContentPosByGridCoord(0, direction > 0 ? 3320 : 3);
        for (int frame = 0; frame < 20; ++frame) {
            view.ContentPosition().y += direction * 70;
            Step();
            ASSERT_NO_FATAL_FAILURE(ExpectEntries());
        }
        // Twenty frames move 1400. Forwards, 3320 * 60 + 1400 = 200600 passes the content's length
        // of 200040 and comes out at 560; backwards, 180 - 1400 = -1220 has that length added.
        EXPECT_EQ(view.ContentPosition().y, direction > 0 ? 560 : 3334 * 60 - 1220);
    }
    EXPECT_EQ(view.content->ChildCount(), 27);
    EXPECT_EQ(everFilled.size(), 27u);
}

TEST_F(LongList, FollowsItsBarAndSettlesOnARowAfterAFling) {
    list.Scroll().EnableScrollSnap();
    Start();
    // 170 is no multiple of 60, so the row boundary found afterwards comes from snapping and not
    // from the drag.
    Drag(CentreOf(view), CentreOf(view) + Vec2(0, 170));
    RunSeconds(4);
    EXPECT_GT(view.ContentPosition().y, 200);
    EXPECT_EQ(std::fmod(view.ContentPosition().y, 60), 0);
    EXPECT_FALSE(view.IsContentTweening());

    const Vec2 bar = CentreOf(view.verticalBar);
    Drag(bar, bar - Vec2(0, 300));
    RunSeconds(1);
    EXPECT_TRUE(list.Scroll().IsBeginDrag && list.Scroll().IsEndDrag && !list.Scroll().IsDrag);
    EXPECT_EQ(ShownAt(30, 390), 9999);
    EXPECT_FALSE(view.IsContentTweening() || view.IsOutOfContent());
}

TEST_F(RecyclingList, AnEndlessGridRepeatsInEveryDirection) {
    layout.InitGrid(7, 4, 10, 5);
    list.Scroll().EnableInfinityScroll();
    list.Scroll().HideBar();
    Start();
    EXPECT_FALSE(view.verticalBar || view.horizontalBar);
    // The grid is 500 x 600, so moves such as 650 and -900 pass more than one whole repetition
    // within a single frame.
    for (const Vec2 move : {Vec2(-130, 70), {-450, 0}, {0, 650}, {770, -300}, {330, -900}, {-20, 20}}) {
        view.ContentPosition() += move;
        Step();
        ASSERT_NO_FATAL_FAILURE(
            ExpectEntries([](int column, int row) { return Util::Mod(row, 10) * 5 + Util::Mod(column, 5); }));
    }
    // 8 rows by 5 columns, one more each way than the layout asks for, and fewer than the 50
    // entries.
    EXPECT_EQ(everFilled.size(), 40u);
}

TEST_F(RecyclingList, PagesStopAtTheEndsAndIgnoreDragsWhenTold) {
    layout.InitHorizontal(2, 4, 12);
    layout.ResizeCellHeightToAdjust();
    list.Scroll().DisableDragScroll();
    Start();
    Drag(CentreOf(view), CentreOf(view) - Vec2(150, 0));
    EXPECT_EQ(view.ContentPosition(), Vec2(0));
    EXPECT_FALSE(view.MoveContentByGridXAsTween(-1).Running() || view.CanMoveContentByGridY(1));

    // 12 entries in 2 rows make 6 columns, 600 wide in a view of 400. That leaves two columns to
    // scroll, so the move ends at -200 and a further one is refused.
    EXPECT_TRUE(view.MoveContentByGridXAsTween(2).Running());
    RunSeconds(0.4);
    EXPECT_EQ(view.ContentPosition(), Vec2(-200, 0));
    ExpectEntries([](int column, int row) { return column * 2 + row; });
    EXPECT_FALSE(view.CanMoveContentByGridX(1));
}

TEST_F(RecyclingList, ShowsEachEntryOnceWheneverItIsSetUpAgain) {
    layout.ResizeCellWidthToAdjust();
    for (const bool grid : {false, true})
        for (const int count : {12, 0, 3, 500, 1}) {
            SCOPED_TRACE(count);
            grid ? layout.InitGridVertical(7, 2, count) : layout.InitVertical(7, 2, count);
            Start();
            ExpectEntries(
                [=](int column, int row) { return row * 2 + column < count ? row * 2 + column : -1; });
            EXPECT_EQ(view.content->ChildCount(), std::min(layout.cellMax, layout.cellInView));
        }
}

TEST_F(RecyclingList, SurvivesHavingNoDataOrNoSizes) {
    list.Scroll().EnableInfinityScroll();
    for (const ListType type :
         {ListType::Unknown, ListType::Vertical, ListType::Horizontal, ListType::Grid}) {
        layout = {};
        layout.listType = type;
        Start();
        view.ContentPosition() = {-900, 900};
        Step();
        EXPECT_EQ(view.content->ChildCount(), 0);
        // The first round still has a sized cell; from the second on its size is zero as well, so
        // the layout has neither entries nor a cell size to divide by.
        list.Content().CellPrototype()->Ui().sizeDelta = {};
    }
}

TEST_F(RecyclingList, ScrollsAsSoonAsARowIsOutOfSightAndKeepsItsPadding) {
    layout.InitVertical(1, 7);
    layout.SetPadding(10, 0, 20, 0);
    Start();
    // The centre of the first cell: 10 of padding plus half of 100 across, 20 plus half of 60
    // down. With that padding 7 rows take 440, more than the view's 400.
    EXPECT_EQ(view.content->Child(0).Ui().anchoredPosition, Vec2(60, -50));
    EXPECT_TRUE(view.vertical);
    // Halves go to the even neighbour: 250 / 100 = 2.5 gives 2, while 210 / 60 = 3.5 gives 4.
    EXPECT_EQ(layout.CalcNearGridPos({-250, 210}), CellIndex(2, 4));
}

// Each grid counts a line that is only partly in sight as visible, so its count alone says it has nothing to
// scroll; dragged towards its end, it still shows the whole of its last line.
TEST_F(RecyclingList, AGridALittleLargerThanItsViewScrollsToItsLastLine) {
    struct Case {
        const char* name;
        std::function<void(UIListLayout&)> setUp;
        int columns;
        Vec2 drag, end;
    };
    const std::vector<Case> cases{
        {"7 rows of 60", [](UIListLayout& grid) { grid.InitGridVertical(0, 4, 28); }, 4, {0, 150}, {0, 20}},
        {"5 columns of 100", [](UIListLayout& grid) { grid.InitGrid(7, 0, 6, 5); }, 5, {-150, 0}, {-100, 0}},
    };
    for (const auto& [name, setUp, columns, drag, end] : cases) {
        SCOPED_TRACE(name);
        setUp(layout);
        Start();
        // Both drags go further than there is to scroll (20 down, 100 across), and the second that
        // follows lets the content settle at its end.
        Drag(CentreOf(view), CentreOf(view) + drag);
        RunSeconds(1);
        EXPECT_EQ(view.ContentPosition(), end);
        ExpectEntries([&](int column, int row) {
            return column < columns && row * columns + column < layout.dataMax ? row * columns + column : -1;
        });
        layout = {};
    }
}

TEST_F(RecyclingList, PaddingDoesNotTakeAwayALineThatIsStillInSight) {
    layout.InitGrid(8, 5, 100, 100);
    layout.SetPadding(80, 0, 50, 0);
    Start();
    view.ContentPosition() = {-100, 60};
    Step();
    // Padding comes off before dividing: (130 - 80) / 100 is column 0 and (80 - 50) / 60 is row 0.
    // Left in, it would make entry 0 look scrolled away. The far corner gives column 4, row 6,
    // hence 604.
    EXPECT_EQ(ShownAt(30, 20), 0);
    EXPECT_EQ(ShownAt(390, 390), 604);
}

TEST_F(RecyclingList, TheViewIsFittedToItsCellsAndTheBackgroundToItsBars) {
    layout.InitGrid(2, 3, 10, 5);
    layout.SetCellSpacing(10, 4);
    layout.ResizeViewWidthToAdjust();
    layout.ResizeViewHeightToAdjust();
    Start();
    EXPECT_EQ(view.content->ChildCount(), 12);
    // Spacing lies between cells only: 5 * 110 - 10 = 540 and 10 * 64 - 4 = 636. The view is
    // fitted likewise to 3 columns and 2 rows, 320 x 124.
    EXPECT_EQ(UIUtil::GetSizeDelta(view.content), Vec2(540, 636));
    list.Scroll().AdjustBgImageSize(view);
    EXPECT_EQ(UIUtil::GetSizeDelta(view), Vec2(320, 124));
    EXPECT_EQ(UIUtil::GetSizeDelta(list.root), Vec2(340, 144));
}

TEST(ListLayout, NumbersEachCellOfAGridTooLargeForAnInt) {
    UIListLayout layout;
    layout.InitGrid(2, 3, 50000, 50000);
    layout.cellMax = layout.dataMax;
    // The last entry would be 49999 * 50000 + 49999 = 2499999999, past INT_MAX, while 42949 *
    // 50000 + 12 = 2147450012 just fits. All must yield an index that is not negative.
    for (const CellIndex cell : {CellIndex(49999, 49999), {-1, -1}, {12, 42949}})
        EXPECT_THAT(layout.CalcCellDataIndex(cell), testing::AllOf(testing::Ge(0), testing::Lt(INT_MAX)));
}

using ReadyMadeList = Stage;

TEST_F(ReadyMadeList, HasThreeColumnsOfButtonsAndGoesWhenDisposedOf) {
    UIList list = UIListUtil::CreateVerticalButtonList();
    Step();
    EXPECT_THAT(Interface::ScreenRect(list.sc->content->Child(4)).size, IsNear({400 / 3.f, 60}));
    EXPECT_THAT(Interface::VisibleTexts(), testing::Contains("text").Times(21));
    list.Dispose();
    Step();
    EXPECT_THAT(Interface::VisibleTexts(), IsEmpty());
}

}  // namespace

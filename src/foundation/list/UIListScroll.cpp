/*
 * Gives a scroll view the list's settings and keeps track of whether one of its bars is held.
 * InitScroll expects the content to have its final size, and settles the scrolling directions
 * before the bars, which are shown or hidden by them. UpdateBarState works by comparison with its
 * previous call.
 */
#include "foundation/list/UIListScroll.h"

#include <utility>

#include "foundation/list/UIListLayout.h"
#include "foundation/ui/ScrollRectExtensions.h"

namespace LocalApplication {

void ScrollbarChecker::OnPointerDown(const PointerEvent& event) {
    ScrollBar::OnPointerDown(event);
    IsDrag = true;
}

void UIListScroll::InitScroll(ScrollView& view, const UIListLayout& layout) const {
    // Endless content has to be able to run past its ends before it is moved back.
    if (isInfinityScroll) view.movement = ScrollView::Movement::Unrestricted;
    UpdateScrollEnable(view, layout);
    InitScrollbar(view);
}

void UIListScroll::UpdateScrollEnable(ScrollView& view, const UIListLayout& layout) const {
    const auto endless = [&](ListType along) {
        return isInfinityScroll && (layout.listType == along || layout.listType == ListType::Grid);
    };
    // A count of lines includes one that is only partly in sight, so it cannot tell whether everything is.
    const Vec2 overhang = view.content->Ui().Extent() - view.View().Ui().Extent();
    // An overhang of less than one unit does not count.
    const auto overhangs = [&](ListType along, Axis axis) {
        return (layout.listType == along || layout.listType == ListType::Grid) && overhang[axis] >= 1;
    };

    // Three rows of 100 in a view of 250 show why the overhang is needed: the computed row count
    // is 4, which is not below 3, yet 50 units are out of sight.
    view.horizontal = layout.IsNeedHorizontalBar() || endless(ListType::Horizontal) ||
                      overhangs(ListType::Horizontal, AxisX);
    view.vertical =
        layout.IsNeedVerticalBar() || endless(ListType::Vertical) || overhangs(ListType::Vertical, AxisY);
}

void UIListScroll::InitScrollbar(ScrollView& view) const {
    const auto setUp = [this](Ref<ScrollBar>& bar, Axis across, bool scrolls) {
        if (!bar) return;
        // The view's reference is cleared before the bar is destroyed, so a later call finds no
        // bar and returns above.
        if (isBarHide) return std::exchange(bar, nullptr)->Object().Destroy();
        bar->Object().Ui().sizeDelta[across] = barSize;
        bar->SetActive(scrolls);
    };
    setUp(view.horizontalBar, AxisY, view.horizontal);
    setUp(view.verticalBar, AxisX, view.vertical);
}

void UIListScroll::UpdateBarState(const ScrollView& view) {
    const bool before = std::exchange(IsDrag, IsScrollbarDragging(view));
    // Both flags stay set over further calls until the owner clears them.
    IsBeginDrag |= IsDrag && !before;
    IsEndDrag |= before && !IsDrag;
}

bool UIListScroll::IsScrollbarDragging(const ScrollView& view) {
    const auto held = [](const ScrollBar* bar) {
        // A missing bar, or one that is no ScrollbarChecker, gives null here and counts as not
        // held.
        const auto* checker = dynamic_cast<const ScrollbarChecker*>(bar);
        return checker && checker->IsDrag;
    };
    return held(view.horizontalBar) || held(view.verticalBar);
}

void UIListScroll::AdjustBgImageSize(const ScrollView& view) {
    const Vec2 bars = ScrollRectExtensions::CalcBarSize(view);
    Vec2& background = view.Object().Parent()->Ui().sizeDelta;
    // With a background of 310, a view of 300 and a bar of 20, the margin of 10 is too small and
    // the background becomes 330. A second call then changes nothing.
    for (const Axis axis : {AxisX, AxisY})
        if (bars[axis] > background[axis] - view.Object().Ui().sizeDelta[axis])
            background[axis] += bars[axis];
}

}  // namespace LocalApplication

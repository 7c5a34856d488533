// How a recycling list scrolls, and what its bars are doing.
#pragma once

#include "platform/ui/ScrollView.h"

namespace LocalApplication {

struct UIListLayout;

// A scroll bar that knows whether it is held.
class ScrollbarChecker : public ScrollBar {
public:
    bool IsDrag = false;

protected:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { IsDrag = false; }
    void OnDisable() override { IsDrag = false; }
};

struct UIListScroll {
    void EnableScrollSnap() { isScrollSnap = true; }
    void EnableInfinityScroll() { isInfinityScroll = true; }
    void EnableDragScroll() { isDragScroll = true; }
    void DisableDragScroll() { isDragScroll = false; }
    void HideBar() { isBarHide = true; }
    void ShowBar() { isBarHide = false; }

    // Gives the view these settings, after the layout has been worked out.
    void InitScroll(ScrollView& view, const UIListLayout& layout) const;
    void UpdateScrollEnable(ScrollView& view, const UIListLayout& layout) const;
    // Hidden bars are destroyed.
    void InitScrollbar(ScrollView& view) const;

    void UpdateBarState(const ScrollView& view);
    static bool IsScrollbarDragging(const ScrollView& view);
    // Lets the background grow by the bars that it does not cover yet.
    static void AdjustBgImageSize(const ScrollView& view);

    void ShowInfo() const {}

    // Comes to rest on the nearest cell.
    bool isScrollSnap = false;
    // The data repeats for ever in both directions.
    bool isInfinityScroll = false;
    bool isDragScroll = true;
    bool isBarHide = false;
    float barSize = 20;

    // A bar is held now.
    bool IsDrag = false;
    // A bar was taken, or let go, since the owner last cleared these.
    bool IsBeginDrag = false, IsEndDrag = false;
};

}  // namespace LocalApplication

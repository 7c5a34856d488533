// How thick a scroll view's bars are: 0 for a direction that has none or does not scroll.
#pragma once

#include "platform/ui/ScrollView.h"

namespace LocalApplication::ScrollRectExtensions {

inline float CalcVerticalBarSize(const ScrollView& view) {
    return view.vertical && view.verticalBar ? view.verticalBar->Object().Ui().sizeDelta.x : 0;
}

inline float CalcHorizontalBarSize(const ScrollView& view) {
    return view.horizontal && view.horizontalBar ? view.horizontalBar->Object().Ui().sizeDelta.y : 0;
}

inline Vec2 CalcBarSize(const ScrollView& view) {
    return {CalcVerticalBarSize(view), CalcHorizontalBarSize(view)};
}

}  // namespace LocalApplication::ScrollRectExtensions

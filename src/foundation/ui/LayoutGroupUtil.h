// Makes default layout groups, and sets their padding and fitting.
#pragma once

#include "foundation/scene/AnyObject.h"
#include "platform/ui/LayoutGroup.h"

namespace LocalApplication {
namespace LayoutGroupUtil {

VerticalLayout& CreateVertical(AnyObject parent = {});
HorizontalLayout& CreateHorizontal(AnyObject parent = {});
GridLayout& CreateGrid(AnyObject parent = {});
// A column in the upper right corner that is as large as what it holds.
VerticalLayout& CreateForVerticalDebugButtons(AnyObject parent = {});

}  // namespace LayoutGroupUtil

namespace LayoutGroupExtensions {

void SetPadding(LayoutGroup& group, float left, float right, float top, float bottom);

// These do nothing to a group without a SizeFitter.
void SetFitModeW(LayoutGroup& group, SizeFitter::Fit fitMode);
void SetFitModeH(LayoutGroup& group, SizeFitter::Fit fitMode);
void SetFitMode(LayoutGroup& group, SizeFitter::Fit fitMode);
inline void SetPreferredSizeFitW(LayoutGroup& group) {
    SetFitModeW(group, SizeFitter::Fit::Preferred);
}
inline void SetPreferredSizeFitH(LayoutGroup& group) {
    SetFitModeH(group, SizeFitter::Fit::Preferred);
}
inline void SetPreferredSizeFit(LayoutGroup& group) {
    SetFitMode(group, SizeFitter::Fit::Preferred);
}

}  // namespace LayoutGroupExtensions
}  // namespace LocalApplication

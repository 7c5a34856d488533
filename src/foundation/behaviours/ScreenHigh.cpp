/*
 * Resizes the rectangle in each late update from the heights of its canvas and its parent.
 */
#include "foundation/behaviours/ScreenHigh.h"

#include <algorithm>

#include "platform/scene/Description.h"
#include "platform/ui/Canvas.h"

void ScreenHigh::Describe(Description<ScreenHigh>& d) {
    d.Field("maxHeight", &ScreenHigh::maxHeight);
}

void ScreenHigh::OnLateUpdate() {
    const float screen = Object().GetInParents<Canvas>().Object().Ui().Extent().y;
    // A screen of 1600, a maxHeight of 1440 and a parent of 1200 give 1440 - 1200 = 240.
    Object().Ui().sizeDelta.y = std::min(screen, maxHeight) - Object().Parent()->Ui().Extent().y;
}

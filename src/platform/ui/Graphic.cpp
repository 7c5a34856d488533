/*
 * Serves the fields that visible widgets share and tests a tap against the grown rectangle: a 20 ×
 * 20 one with a tapMargin of 10 takes taps over 40 × 40.
 */
#include "platform/ui/Graphic.h"

#include "platform/scene/Description.h"

void Graphic::Describe(Description<Graphic>& d) {
    d.Field("color", &Graphic::color);
    d.Field("takesTaps", &Graphic::takesTaps);
    d.Field("tapMargin", &Graphic::tapMargin);
}

bool Graphic::TakesTapAt(Vec2 point, const Brush& brush) const {
    return takesTaps && Rect{brush.rect.min - tapMargin, brush.rect.size + 2 * tapMargin}.Contains(point);
}

// A widget that shows something in its rectangle.
#pragma once

#include "platform/ui/Widget.h"

class Graphic : public Widget {
public:
    static constexpr Color Ink{0x4a / 255.f, 0x3b / 255.f, 0x32 / 255.f, 1};

    static void Describe(Description<Graphic>& d);

    bool TakesTapAt(Vec2 point, const Brush& brush) const override;

    Color color;
    // Anywhere in its rectangle, however clear it is.
    bool takesTaps = true;
    // How far beyond the rectangle, for a control that is smaller than a finger.
    float tapMargin = 0;
};

// The device's screen, which a host shows in a window or keeps to itself.
#pragma once

#include <optional>
#include <string>

#include "platform/core/Facility.h"
#include "platform/graphics/DrawList.h"

class Screen : public Facility<Screen> {
public:
    // In the device's pixels, however large its window is.
    virtual Size Dimensions() const = 0;
    Rect SafeArea() const { return {{0, 0}, Vec2(Dimensions())}; }
    // Real pixels per screen pixel. Text is rasterised at this density so that it stays sharp.
    virtual float Density() const = 0;

    // Does nothing when the list is as in the last frame.
    virtual void Show(DrawList frame) = 0;
    // What was last shown, at the screen's own size.
    virtual Bitmap ReadPixels() = 0;

    // Typing is on while there is a caret; an input method shows its candidates beside it.
    virtual void SetCaret(std::optional<Rect> caret) = 0;
    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;
};

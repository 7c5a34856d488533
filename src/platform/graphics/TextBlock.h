// A piece of text that is ready to draw. It is laid out again only when it changes, and rasterised in strips
// at the size it really has on the screen. Only the strips in sight hold pixels.
#pragma once

#include <string>

#include "platform/graphics/DrawList.h"
#include "platform/graphics/TextLayout.h"

// The room that a text has.
struct TextFrame {
    Vec2 size{};
    // From (0, 0) for the lower left to (1, 1).
    Vec2 alignment{0, 1};
    bool wrap = true;
    bool truncate = false;
    // Text that does not fit shrinks as far as this size.
    std::optional<float> smallestSize;

    bool operator==(const TextFrame&) const = default;
};

struct TextPaint {
    Color color;
    // Multiplies every colour, those of tags too.
    Color tint;
    Color outline = Color::Clear();
    float outlineWidth = 0;
    Color shadow = Color::Clear();
    Vec2 shadowOffset{};
    // Screen pixels per unit at which the text is likely to come to rest, while it grows or shrinks.
    float restingScale = 1;
};

class TextBlock {
public:
    void Set(std::string_view newText, const TextStyle& newStyle, const TextFrame& newFrame);

    const TextLayout& Layout() const { return layout; }
    // The top left of a line, from the frame's bottom left.
    Vec2 LineCorner(int line) const;

    // `toScreen` places the frame's bottom left.
    void Draw(DrawList& list, const Affine& toScreen, const TextPaint& paint,
              const std::optional<Rect>& clip);
    void DropPixels();

private:
    // White, so that a change of colour costs nothing. A blank strip has no textures.
    struct Pixels {
        std::shared_ptr<const Texture> ink, outline;
        // In real pixels from the strip's start on the baseline.
        Rect area;
    };
    // Neighbours on one line that share a colour.
    struct Strip {
        int line = 0, begin = 0, end = 0;
        std::optional<Pixels> pixels;
    };

    void LayOut();
    void CutIntoStrips();
    void ChooseResolution(float scale, const TextPaint& paint);
    Vec2 Start(const Strip& strip) const;
    Rect Reach(const Strip& strip) const;
    Pixels Rasterise(const Strip& strip) const;

    std::string text;
    TextStyle style;
    TextFrame frame;
    TextLayout layout;
    int shownLines = 0;
    std::vector<Strip> strips;

    // Real pixels per unit: of the strips, and on the screen at the last drawing.
    float resolution = 0;
    float lastScale = 0;
    float outlineWidth = 0;
};

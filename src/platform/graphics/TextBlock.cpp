/*
 * Lays text out in its frame, cuts the lines into short strips and draws each visible strip from
 * white textures that take their colour when drawn. Set lays out and cuts, and has to come before
 * LineCorner, which reads the lines. Draw picks a resolution from the scale on the screen, makes
 * or drops the pixels of each strip and adds them to the list. A new resolution or outline width
 * discards the pixels of all strips.
 */
#include "platform/graphics/TextBlock.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <span>

#include "platform/graphics/Font.h"
#include "platform/graphics/Screen.h"

namespace {

using Character = TextLayout::Character;

// These two keep a strip within the texture size of any video card.
constexpr int LongestStrip = 32;
constexpr float MostPixelsPerEm = 120;
constexpr float Slant = 0.2f;
constexpr Pixel ClearWhite{255, 255, 255, 0};

// The tolerance is a thousandth of `a`, so a resolution of 0, which means none yet, is near no
// real scale.
bool Near(float a, float b) {
    return std::abs(a - b) <= a * 0.001f;
}

// The leading under the last line may stick out of the room. At size 20 a line is 26 high, 6 of it
// leading, so it fits a room 20 high.
bool Fits(const TextLayout& layout, Vec2 room, float size) {
    const float leading = (TextLayout::LineHeight - 1) * size;
    return !layout.splitsWord && layout.size.x <= room.x + 0.5f && layout.size.y - leading <= room.y;
}

// Wraps at the narrowest width that needs no more lines, so that no word is left alone on the last.
void EvenOut(TextLayout& layout, std::string_view text, const TextStyle& style, float scale) {
    constexpr int Refinements = 5;
    if (layout.splitsWord || std::ssize(layout.lines) <= std::ranges::count(text, '\n') + 1) return;
    // Halves the range between a width taken as too narrow and the best one so far. From 400 it
    // tries 300; if that needs another line, 350 comes next.
    float tooNarrow = layout.size.x / 2;
    for (int i = 0; i < Refinements; ++i) {
        const float width = (tooNarrow + layout.size.x) / 2;
        TextLayout narrower = TextLayout::Of(text, style, width, scale);
        if (narrower.splitsWord || narrower.lines.size() > layout.lines.size())
            tooNarrow = width;
        else
            layout = std::move(narrower);
    }
}

// Calls back with each row of each glyph and its start: x in samples and y in pixels, from the run's start.
void ForEachRow(std::span<const Character> run, float resolution, auto visit) {
    for (const Character& c : run) {
        if (c.advance == 0) continue;
        const auto& glyph =
            Font::Rasterise(c.code, c.bold ? Font::Weight::Bold : Font::Weight::Regular, c.size * resolution);
        const float pen = (c.x - run.front().x) * resolution;
        for (int row = 0; row < glyph.size.y; ++row) {
            const int y = glyph.offset.y + row;
            // Italics are upright glyphs sheared about a third of an em above the baseline. With
            // 30 pixels per em, the row at y = 10 stays, y = 25 moves 3 pixels right and y = -5
            // moves 3 left.
            const float x = pen + (c.italic ? (static_cast<float>(y) - c.size * resolution / 3) * Slant : 0);
            visit(Size(std::lround(x * Font::Subpixels) + glyph.offset.x, y),
                  std::span(glyph.coverage).subspan(row * glyph.size.x, glyph.size.x));
        }
    }
}

// The ink, spread by a soft-edged disc. The bitmap has a clear margin that is wider than the radius.
Bitmap Thickened(const Bitmap& ink, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    Bitmap thick(ink.Dimensions(), Bitmap::Format::Rgba, ClearWhite);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // Full weight within the radius, then a fall to nothing over one pixel. For a radius
            // of 1.5, the offset (1, 0) weighs 256, (2, 0) weighs 128 and (2, 2) is left out.
            const int weight = static_cast<int>(256 * std::min(radius + 1 - glm::length(Vec2(dx, dy)), 1.f));
            if (weight <= 0) continue;
            // Skipping the rim keeps the shifted rows and columns inside the bitmap. No ink is
            // lost, as Rasterise leaves a wider margin.
            for (int y = reach; y < ink.Height() - reach; ++y) {
                const Pixel* from = &ink.Pixels()[y * ink.Width()];
                Pixel* to = &thick.At(0, y + dy);
                for (int x = reach, end = ink.Width() - reach; x < end; ++x)
                    if (const int alpha = from[x].a * weight / 256; alpha > to[x + dx].a)
                        to[x + dx].a = static_cast<std::uint8_t>(alpha);
            }
        }
    }
    return thick;
}

}  // namespace

void TextBlock::Set(std::string_view newText, const TextStyle& newStyle, const TextFrame& newFrame) {
    // A finished layout has at least one line. Without the first test, an empty text in the
    // default style and frame would match a new block and stay without a layout.
    if (!layout.lines.empty() && text == newText && style == newStyle && frame == newFrame) return;
    text = newText;
    style = newStyle;
    frame = newFrame;
    LayOut();
    CutIntoStrips();
}

void TextBlock::LayOut() {
    const float width = frame.wrap ? frame.size.x : TextLayout::Unlimited;
    const float smallest = std::max(frame.smallestSize.value_or(style.size), 1.f);
    float size = style.size;
    layout = TextLayout::Of(text, style, width);
    while (size > smallest && !Fits(layout, frame.size, size)) {
        size = std::max(size - 1, smallest);
        layout = TextLayout::Of(text, style, width, size / style.size);
    }
    if (frame.wrap && frame.alignment.x == 0.5f) EvenOut(layout, text, style, size / style.size);

    shownLines = static_cast<int>(layout.lines.size());
    // A line stays while its baseline is inside, so descenders may hang below the frame.
    while (frame.truncate && shownLines > 1 && layout.lines[shownLines - 1].baseline > frame.size.y)
        --shownLines;
}

void TextBlock::CutIntoStrips() {
    strips.clear();
    for (int line = 0; line < shownLines; ++line) {
        for (int i = layout.lines[line].begin; i < layout.lines[line].end; ++i) {
            // The first test guards strips.back(): past a line's first character, the last strip
            // belongs to this line. Seventy characters of one colour become strips of 32, 32 and
            // 6.
            const bool continues = i > layout.lines[line].begin && i - strips.back().begin < LongestStrip &&
                                   layout.characters[i].color == layout.characters[i - 1].color;
            if (!continues) strips.push_back({line, i});
            strips.back().end = i + 1;
        }
    }
}

// Only shown lines count for the height. In a frame 100 high with 40 of text, an alignment.y of 1
// puts the first line's top at 100, 0.5 at 70 and 0 at 40.
Vec2 TextBlock::LineCorner(int line) const {
    const Vec2 spare = frame.size - Vec2(layout.lines[line].width, layout.lines[shownLines - 1].bottom);
    return {spare.x * frame.alignment.x,
            frame.size.y - spare.y * (1 - frame.alignment.y) - layout.lines[line].top};
}

Vec2 TextBlock::Start(const Strip& strip) const {
    const auto& line = layout.lines[strip.line];
    return LineCorner(strip.line) + Vec2(layout.characters[strip.begin].x, line.top - line.baseline);
}

// Generous enough for overhangs, an outline and a shadow.
Rect TextBlock::Reach(const Strip& strip) const {
    const auto& line = layout.lines[strip.line];
    const float height = line.bottom - line.top;
    const float length = layout.characters[strip.end - 1].x - layout.characters[strip.begin].x;
    return {Start(strip) - height * 0.5f, {length + 2 * height, 1.5f * height}};
}

void TextBlock::DropPixels() {
    for (Strip& strip : strips) strip.pixels.reset();
    resolution = lastScale = 0;
}

// While its scale changes from frame to frame, the text is stretched instead of being rasterised again.
void TextBlock::ChooseResolution(float scale, const TextPaint& paint) {
    // A scale that held for two drawings is rasterised exactly; a changing one keeps the pixels
    // there are. With a resting scale and density of 1, drawings at 1, 1.5 and 1.5 give the
    // resolutions 1, 1 and 1.5.
    float wanted = resolution;
    if (Near(scale, lastScale))
        wanted = scale;
    else if (resolution == 0)
        wanted = std::max(scale, paint.restingScale * Screen::Get().Density());
    wanted = std::min(wanted, MostPixelsPerEm / style.size);

    const float wantedOutline = paint.outline.a > 0 ? paint.outlineWidth : 0;
    if (!Near(wanted, resolution) || wantedOutline != outlineWidth) {
        DropPixels();
        resolution = wanted;
        outlineWidth = wantedOutline;
    }
    lastScale = scale;
}

TextBlock::Pixels TextBlock::Rasterise(const Strip& strip) const {
    const auto run = std::span(layout.characters).subspan(strip.begin, strip.end - strip.begin);
    Size low(INT_MAX), high(INT_MIN);
    ForEachRow(run, resolution, [&](Size start, std::span<const std::uint8_t> row) {
        low = glm::min(low, start);
        high = glm::max(high, start + Size(row.size(), 1));
    });
    // A blank run gets a value without textures, so Draw does not rasterise it again in each
    // frame.
    if (low.x > high.x) return {};

    const float radius = outlineWidth * resolution;
    // The divisions below cut towards zero and may lose part of a pixel at either side. The 2
    // extra pixels make up for that and still leave the clear rim that Thickened needs.
    const int margin = static_cast<int>(std::ceil(radius)) + 2;
    const Size corner = Size(low.x / Font::Subpixels, low.y) - margin;
    Bitmap ink(Size(high.x / Font::Subpixels, high.y) + margin - corner, Bitmap::Format::Rgba, ClearWhite);
    ForEachRow(run, resolution, [&](Size start, std::span<const std::uint8_t> row) {
        Pixel* pixels = &ink.At(0, start.y - corner.y);
        int x = start.x - corner.x * Font::Subpixels;
        for (const int sample : row) {
            std::uint8_t& alpha = pixels[x++ / Font::Subpixels].a;
            alpha = static_cast<std::uint8_t>(std::min(alpha + sample / Font::Subpixels, 255));
        }
    });

    Pixels pixels{.area = {Vec2(corner), Vec2(ink.Dimensions())}};
    // Has to come before the ink is moved into its own texture.
    if (radius > 0) pixels.outline = std::make_shared<Texture>(Thickened(ink, radius));
    pixels.ink = std::make_shared<Texture>(std::move(ink));
    return pixels;
}

void TextBlock::Draw(DrawList& list, const Affine& toScreen, const TextPaint& paint,
                     const std::optional<Rect>& clip) {
    const float density = Screen::Get().Density();
    const float scale = std::max(glm::length(toScreen.x), glm::length(toScreen.y)) * density;
    if (strips.empty() || scale == 0) return;
    ChooseResolution(scale, paint);

    const Rect screen{{}, Vec2(Screen::Get().Dimensions())};
    const Rect sight = clip ? clip->Intersection(screen) : screen;
    for (Strip& strip : strips) {
        if (toScreen.Bounds(Reach(strip)).Intersection(sight).Empty())
            strip.pixels.reset();
        else if (!strip.pixels)
            strip.pixels = Rasterise(strip);
    }

    const bool pixelForPixel = Near(scale, resolution) && toScreen.x.y == 0;
    const float unitsPerPixel = 1 / (pixelForPixel ? scale : resolution);
    const auto add = [&](const Strip& strip, const std::shared_ptr<const Texture>& texture, Vec2 shift,
                         Color color) {
        if (!texture || color.a <= 0) return;
        Affine placement{toScreen.x * unitsPerPixel, toScreen.y * unitsPerPixel,
                         toScreen(Start(strip) + shift)};
        // Unrotated text at its true size is put on whole screen pixels, which keeps it sharp. At
        // a density of 2, 10.3 becomes 20.6 pixels, then 21, and so 10.5.
        if (pixelForPixel) placement.origin = glm::round(placement.origin * density) / density;
        const Rect& area = strip.pixels->area;
        list.Add(Sprite::Of(texture), {{}, area.size}, area, placement, color * paint.tint, clip);
    };
    const auto faded = [&paint](Color color) { return color.WithAlpha(color.a * paint.color.a); };

    // Three rounds over all strips, so that the shadow or outline of one does not cover the
    // letters of its neighbour.
    for (const Strip& strip : strips)
        if (const auto& pixels = strip.pixels)
            add(strip, pixels->outline ? pixels->outline : pixels->ink, paint.shadowOffset,
                faded(paint.shadow));
    for (const Strip& strip : strips)
        if (strip.pixels) add(strip, strip.pixels->outline, {}, faded(paint.outline));
    for (const Strip& strip : strips) {
        // A strip has one colour, so its first character speaks for it. A tag's colour is faded by
        // the paint's alpha, which paint.color already carries.
        const auto& tagged = layout.characters[strip.begin].color;
        if (strip.pixels) add(strip, strip.pixels->ink, {}, tagged ? faded(*tagged) : paint.color);
    }
}

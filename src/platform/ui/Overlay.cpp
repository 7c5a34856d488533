/*
 * Immediate-mode controls that the caller issues anew in every frame. Each call draws into a
 * pending list at once and answers from the current pointer state, while a stack of scroll regions
 * shifts and clips what is issued inside them. Flush ends the frame: it hands over the drawing and
 * keeps the control areas, words and pointer positions for the next one.
 */
#include "platform/ui/Overlay.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <utility>

#include "platform/graphics/Screen.h"
#include "platform/graphics/TextBlock.h"
#include "platform/input/Input.h"
#include "platform/ui/OverlayPass.h"
#include "platform/ui/Widget.h"

namespace Overlay {
namespace {

// Both the thickness of a drawn bar and the width of the strip along the edge where a drag takes
// hold of it.
constexpr float BarSize = 20;
constexpr float WheelStep = 60;
// Inside a scroll region, a pointer that has moved farther than this from its press is scrolling,
// not tapping.
constexpr float DragThreshold = 12;
constexpr Color ButtonColor{0.25f, 0.27f, 0.3f, 0.9f};
constexpr Color PressedColor{0.4f, 0.45f, 0.5f, 0.9f};
constexpr Color BarColor{1, 1, 1, 0.45f};

struct Region {
    // On the screen, from the bottom left.
    std::optional<Rect> clip;
    // From the caller's coordinates to those from the screen's top left.
    Vec2 shift{};
};

DrawList pending;
// One for each text of a frame in order, so a still overlay is not rasterised again.
std::vector<TextBlock> texts;
std::size_t textsUsed = 0;
std::vector<Region> regions;
// The current list grows as controls are issued, so hit tests use the complete list of the last
// flushed frame.
std::vector<Rect> controls, lastControls;
std::vector<std::string> words, lastWords;
Vec2 lastPress{}, lastPointer{};

Region Current() {
    return regions.empty() ? Region{} : regions.back();
}

// Flips y, since callers count from the top: on a screen 1000 high, a rectangle at y 100 with a
// height of 50 gets its lower edge at 850.
Rect OnScreen(const Rect& rect) {
    const Vec2 corner = rect.min + Current().shift;
    return {{corner.x, static_cast<float>(Screen::Get().Dimensions().y) - corner.y - rect.size.y}, rect.size};
}

// The part of a control that is in sight, where it keeps taps from what lies under it.
Rect Claim(const Rect& rect) {
    const Rect whole = OnScreen(rect);
    return controls.emplace_back(whole.Intersection(Current().clip.value_or(whole)));
}

// `lastPress` is only updated in Flush, so in the frame of the press itself the pointer's position
// is the right one.
Vec2 PressPosition() {
    return Input::PointerPressed() ? Input::PointerPosition() : lastPress;
}

// How far the player has moved the content of a region in this frame. A drag on a bar goes the other way.
Vec2 Scrolled(const Rect& area, Vec2 contentSize) {
    Vec2 movement{};
    if (area.Contains(Input::PointerPosition())) movement = Input::Wheel() * WheelStep;
    // The frame of the press is left out, because `lastPointer` then still holds where the pointer
    // was before it.
    if (Input::PointerHeld() && !Input::PointerPressed() && area.Contains(lastPress)) {
        const Vec2 drag = Input::PointerPosition() - lastPointer;
        const bool onBar = (contentSize.y > area.size.y && lastPress.x > area.Max().x - BarSize) ||
                           (contentSize.x > area.size.x && lastPress.y < area.min.y + BarSize);
        // A bar stands for the whole content, so its drags are scaled up: with 800 of content in
        // an area of 200, moving the bar by 10 scrolls by 40.
        movement += onBar ? drag * contentSize / area.size : -drag;
    }
    // Pointer movement counts y upwards, but the scroll position grows downwards.
    return {movement.x, -movement.y};
}

void DrawBars(const Rect& viewport, Vec2 position, Vec2 contentSize) {
    for (const Axis axis : {AxisX, AxisY}) {
        if (contentSize[axis] <= viewport.size[axis]) continue;
        const float share = viewport.size[axis] / contentSize[axis];
        Rect handle{viewport.Max() - BarSize, Vec2(BarSize)};
        // With a viewport of 200, content of 800 and a position of 300, the share is 0.25, and the
        // handle is 50 long and starts 75 in.
        handle.min[axis] = viewport.min[axis] + position[axis] * share;
        handle.size[axis] = viewport.size[axis] * share;
        Box(handle, BarColor);
    }
}

}  // namespace

Vec2 Measure(std::string_view text, const Style& style) {
    return glm::ceil(TextLayout::Of(text, {.size = style.size}).size);
}

void Label(const Rect& rect, std::string_view text, const Style& style) {
    words.emplace_back(text);
    if (textsUsed == texts.size()) texts.emplace_back();
    // Blocks are matched to texts by the order of the calls, so an extra text early in the frame
    // shifts the ones after it to other blocks.
    TextBlock& block = texts[textsUsed++];
    block.Set(text, {.size = style.size}, {rect.size, AnchorPoint(style.alignment), style.wrap});
    block.Draw(pending, {.origin = OnScreen(rect).min}, {.color = style.color}, Current().clip);
}

void Box(const Rect& rect, Color color) {
    pending.Add({}, {}, OnScreen(rect), {}, color, Current().clip);
}

// True only in the frame of the release, and only if both the press and the pointer are within the
// visible part of the button.
bool Button(const Rect& rect, std::string_view text, const Style& style) {
    const Rect area = Claim(rect);
    const bool scrolling =
        !regions.empty() && glm::distance(PressPosition(), Input::PointerPosition()) > DragThreshold;
    const bool aimed =
        area.Contains(PressPosition()) && area.Contains(Input::PointerPosition()) && !scrolling;
    Box(rect, aimed && Input::PointerHeld() ? PressedColor : ButtonColor);
    Label(rect, text, {style.size, style.color, Anchor::MiddleCenter, style.wrap});
    return aimed && Input::PointerReleased();
}

// The caller keeps the returned position, passes it in again next frame, and closes the region
// with EndScroll. Content smaller than the viewport stays at 0.
Vec2 BeginScroll(const Rect& viewport, Vec2 position, const Rect& content) {
    const Rect area = Claim(viewport);
    position = glm::clamp(position + Scrolled(area, content.size), Vec2(0),
                          glm::max(content.size - viewport.size, Vec2(0)));
    DrawBars(viewport, position, content.size);
    // Pushed last, so that the viewport's own area and bars still use the surrounding region. With
    // the viewport at 100, content from 0 and a position of 30, content at 30 appears at 100.
    regions.push_back({area, Current().shift + viewport.min - content.min - position});
    return position;
}

void EndScroll() {
    if (!regions.empty()) regions.pop_back();
}

bool Covers(Vec2 pixel) {
    return std::ranges::any_of(lastControls, [pixel](const Rect& rect) { return rect.Contains(pixel); });
}

const std::vector<std::string>& LastWords() {
    return lastWords;
}

void Flush(DrawList& list) {
    std::ranges::move(pending.commands, std::back_inserter(list.commands));
    pending.commands.clear();
    // Drops the blocks that this frame did not use and starts the count again.
    texts.resize(std::exchange(textsUsed, 0));
    // A region left open does not carry over into the next frame.
    regions.clear();
    lastControls = std::exchange(controls, {});
    lastWords = std::exchange(words, {});
    // Has to run in every frame, or a press would be lost to the frames that follow it.
    lastPress = PressPosition();
    lastPointer = Input::PointerPosition();
}

}  // namespace Overlay

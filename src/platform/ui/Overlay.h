// Immediate-mode controls for developer screens, drawn over everything. Call them from Component::OnOverlay,
// in every frame in which they are to show. Unlike elsewhere, these are screen pixels from the TOP left, y
// downwards.
#pragma once

#include <string_view>

#include "platform/scene/UiRect.h"

namespace Overlay {

struct Style {
    float size = 20;
    Color color = Color::White();
    Anchor alignment = Anchor::UpperLeft;
    bool wrap = false;
};

Vec2 Measure(std::string_view text, const Style& style = {});

void Label(const Rect& rect, std::string_view text, const Style& style = {});
void Box(const Rect& rect, Color color = {0, 0, 0, 0.6f});
// True in the frame in which it is clicked. Its text is centred.
bool Button(const Rect& rect, std::string_view text, const Style& style = {});

// Until EndScroll, rectangles are in the coordinates of `content`. Returns the position after the player's
// scrolling.
Vec2 BeginScroll(const Rect& viewport, Vec2 position, const Rect& content);
void EndScroll();

}  // namespace Overlay

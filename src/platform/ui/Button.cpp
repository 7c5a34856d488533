/*
 * Shows a button's state and takes its presses. Everything visible about a press runs through
 * `depth`, from 0 at rest to 1 when down: OnPointerDown sets it, OnUpdate holds it or lets it
 * fall, and Affect turns it into tint and shift on the brush.
 */
#include "platform/ui/Button.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/Screen.h"
#include "platform/scene/Description.h"

namespace {

constexpr Color Paper{0.97f, 0.94f, 0.87f, 1};

Color Mix(Color from, Color to, float share) {
    return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share),
            std::lerp(from.a, to.a, share)};
}

bool CoversMostOfScreen(const Brush& brush) {
    const Vec2 share = brush.toScreen.Bounds(brush.rect).size / Vec2(Screen::Get().Dimensions());
    return share.x * share.y > 0.5f;
}

}  // namespace

void Read(const Yaml& node, ColorBlock& colors) {
    node.AllowKeys({"normal", "highlighted", "pressed", "disabled", "fadeDuration"});
    node.ReadIfPresent("normal", colors.normal);
    node.ReadIfPresent("highlighted", colors.highlighted);
    node.ReadIfPresent("pressed", colors.pressed);
    node.ReadIfPresent("disabled", colors.disabled);
    node.ReadIfPresent("fadeDuration", colors.fadeDuration);
}

void Button::Describe(Description<Button>& d) {
    d.Base<Control>();
    d.Field("onClick", &Button::onClick);
    d.Field("colors", &Button::colors);
    d.Field("dip", &Button::dip);
    d.Field("feedback", &Button::feedback);
    d.Field("pressedSprite", &Button::pressedSprite);
    d.Field("disabledSprite", &Button::disabledSprite);
}

void Button::Click() {
    // A click made from code passes the same conditions, so a button that does not respond stays
    // silent.
    if (Live() && Responds()) onClick();
}

bool Button::Wants(PointerKind kind) const {
    return IsPress(kind) || kind == PointerKind::Enter || kind == PointerKind::Exit ||
           (dragCancelsClick && IsDragging(kind));
}

// With feedback off, or on a button that fills most of the screen, the brush stays as it came, the
// disabled look included.
void Button::Affect(Brush& brush) const {
    if (!feedback || CoversMostOfScreen(brush)) return;
    if (!interactable) {
        if (disabledSprite) {
            brush.face = &disabledSprite;
        } else {
            // It fades into blank paper, not into whatever lies behind it.
            if (colors.disabled.a < 1) brush.backing = Paper * brush.tint;
            // The backing above needs the tint as it was before this line changes it.
            brush.tint = brush.tint * colors.disabled;
        }
        return;
    }
    if (Pressed() && pressedSprite) brush.face = &pressedSprite;
    // At depth 0.5 the tint is halfway between the resting and the pressed color.
    brush.tint = brush.tint * Mix(hovered ? colors.highlighted : colors.normal, colors.pressed, depth);
    brush.shift.y -= dip * depth * brush.canvasScale;
}

// With a fadeDuration of 0.1 and frames of 0.02 seconds, depth loses 0.2 a frame and is gone after
// five. A duration of 0 skips the division and ends the press at once.
void Button::OnUpdate() {
    if (Pressed())
        depth = 1;
    else if (depth > 0)
        depth = colors.fadeDuration > 0 ? std::max(0.f, depth - Time::Delta() / colors.fadeDuration) : 0;
}

// Without this a button disabled in mid-press would come back still held and tinted.
void Button::OnDisable() {
    held = hovered = false;
    depth = 0;
}

void Button::OnPointerDown(const PointerEvent&) {
    if (!Responds()) return;
    held = hovered = true;
    // Set here as well, so the press shows even if it is drawn before the next OnUpdate.
    depth = 1;
}

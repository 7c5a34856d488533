// Fires when it is pressed and released. It is hit through the graphics or the collider on its object and
// below, and tints all of those graphics to show its state.
#pragma once

#include "platform/graphics/Sprite.h"
#include "platform/ui/Control.h"

struct ColorBlock {
    Color normal = Color::White();
    Color highlighted = Color::White();
    Color pressed{0.86f, 0.83f, 0.78f, 1};
    Color disabled{1, 1, 1, 0.42f};
    // Seconds that the pressed look takes to wear off.
    float fadeDuration = 0.1f;
};

void Read(const Yaml& node, ColorBlock& colors);

class Button : public Control {
public:
    static void Describe(Description<Button>& d);

    // Fires onClick if the button is live and responds.
    void Click();
    bool Pressed() const { return held && hovered && interactable; }

    bool Wants(PointerKind kind) const override;
    void Affect(Brush& brush) const override;

    Event<> onClick;
    ColorBlock colors;
    // Units that it sinks while pressed.
    float dip = 3;
    // When off, it always looks the same. So does a button that covers most of the screen, such as a veil.
    bool feedback = true;
    // When on, a press that turns into a drag is no click.
    bool dragCancelsClick = false;
    // For the image on its own object.
    Sprite pressedSprite, disabledSprite;

protected:
    // A button on a collider has no use for a rectangle.
    void OnCreate() override {}
    void OnUpdate() override;
    void OnDisable() override;
    void OnPointerEnter(const PointerEvent&) override { hovered = true; }
    void OnPointerExit(const PointerEvent&) override { hovered = false; }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { held = false; }
    void OnPointerClick(const PointerEvent&) override { Click(); }

private:
    bool held = false;
    bool hovered = false;
    // From 1 while it is pressed to 0.
    float depth = 0;
};

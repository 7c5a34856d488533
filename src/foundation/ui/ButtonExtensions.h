// A button's label, picture and colours, and what holding it does. A missing label or image is left alone.
#pragma once

#include "platform/ui/Button.h"

class Image;
class Label;

namespace LocalApplication::ButtonExtensions {

// A button without a label gets one.
void SetText(Button& button, std::string text);
// The label on its first child, and the image on its own object.
Label* GetText(const Button& button);
Image* GetImage(const Button& button);

// An empty sprite changes nothing.
void SetImage(Button& button, const Sprite& sprite, std::optional<Color> color = {});
void SetImage(Button& button, std::string_view resourcePath);
void SetSizeBySprite(Button& button);

void SetImageColor(Button& button, Color color);
void SetTextColor(Button& button, Color color);
void SetColor(Button& button, Color imageColor, Color textColor);
void SwapImageColorForText(Button& button);

// Grey levels and channels run from 0 to 255. Our buttons have no selected look, so that colour is ignored.
void SetTransitionColor(Button& button, int normal, int highlighted, int pressed, int selected, int disabled);
void SetDefaultTransitionColor(Button& button);
void SetNormalColor(Button& button, int r, int g, int b);
void SetHighlightedColor(Button& button, int r, int g, int b);
void SetPressedColor(Button& button, int r, int g, int b);
void SetDisabledColor(Button& button, int r, int g, int b);
inline void SetSelectedColor(Button&, int, int, int) {}

// Replaces what code has added to the click. A null button is ignored.
void SetOnClickListener(Button* button, Action action);

using HoldAction = std::function<void(int framesHeld, float secondsHeld)>;

// While it is held, `pressAction` runs in every frame. Unless the start is negative, the button also clicks
// every `repeatClickFrequency` frames once it has been held that long.
void SetPressAndReleaseAction(Button& button, int repeatClickStartFrameCount, int repeatClickFrequency,
                              HoldAction pressAction = {}, HoldAction releaseAction = {});
void AddPressAction(Button& button, HoldAction action);
void AddReleaseAction(Button& button, Action action);

}  // namespace LocalApplication::ButtonExtensions

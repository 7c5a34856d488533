#include "foundation/ui/ButtonExtensions.h"

#include "foundation/graphics/SpriteUtil.h"
#include "foundation/scene/PointerListeners.h"
#include "foundation/time/Timer.h"
#include "foundation/ui/ImageUtil.h"
#include "foundation/ui/TextUtil.h"
#include "foundation/util/Colors.h"
#include "platform/input/Input.h"
#include "platform/scene/Stream.h"

namespace LocalApplication::ButtonExtensions {
namespace {

using SceneObjectExtensions::AddPointerDownListener;
using SceneObjectExtensions::AddPointerUpListener;

constexpr int NoRepeat = -1;

struct Hold {
    bool isDown = false;
    int frames = 0;
    float seconds = 0;
    Timer repeatClickTimer;
};

}  // namespace

void SetText(Button& button, std::string text) {
    auto* label = button.Object().FindInChildren<Label>(Search::All);
    if (!label) {
        label = &TextUtil::CreateDefault("", button);
        label->alignment = Anchor::MiddleCenter;
        TextExtensions::SetOverflowWrapMode(*label);
    }
    label->text = std::move(text);
}

Label* GetText(const Button& button) {
    return button.Object().ChildCount() > 0 ? button.Object().Child(0).Find<Label>() : nullptr;
}

Image* GetImage(const Button& button) {
    return button.Object().Find<Image>();
}

void SetImage(Button& button, const Sprite& sprite, std::optional<Color> color) {
    if (Image* image = GetImage(button)) UiImageExtensions::SetSprite(*image, sprite, false);
    if (color) SetImageColor(button, *color);
}

void SetImage(Button& button, std::string_view resourcePath) {
    SetImage(button, SpriteUtil::GetSpriteFromResource(resourcePath));
}

void SetSizeBySprite(Button& button) {
    if (Image* image = GetImage(button)) image->SetNativeSize();
}

void SetImageColor(Button& button, Color color) {
    if (Image* image = GetImage(button)) image->color = color;
}

void SetTextColor(Button& button, Color color) {
    if (Label* label = GetText(button)) label->color = color;
}

void SetColor(Button& button, Color imageColor, Color textColor) {
    SetImageColor(button, imageColor);
    SetTextColor(button, textColor);
}

void SwapImageColorForText(Button& button) {
    Util::SwapColor(GetText(button), GetImage(button));
}

void SetTransitionColor(Button& button, int normal, int highlighted, int pressed, int, int disabled) {
    button.colors.normal = Util::GetMonoColor(normal);
    button.colors.highlighted = Util::GetMonoColor(highlighted);
    button.colors.pressed = Util::GetMonoColor(pressed);
    button.colors.disabled = Util::GetMonoColor(disabled);
}

void SetDefaultTransitionColor(Button& button) {
    SetTransitionColor(button, 255, 245, 200, 245, 128);
}

void SetNormalColor(Button& button, int r, int g, int b) {
    button.colors.normal = Util::GetColor(r, g, b);
}

void SetHighlightedColor(Button& button, int r, int g, int b) {
    button.colors.highlighted = Util::GetColor(r, g, b);
}

void SetPressedColor(Button& button, int r, int g, int b) {
    button.colors.pressed = Util::GetColor(r, g, b);
}

void SetDisabledColor(Button& button, int r, int g, int b) {
    button.colors.disabled = Util::GetColor(r, g, b);
}

void SetOnClickListener(Button* button, Action action) {
    if (!button) return;
    button->onClick.Clear();
    button->onClick.Add(std::move(action));
}

void SetPressAndReleaseAction(Button& button, int repeatClickStartFrameCount, int repeatClickFrequency,
                              HoldAction pressAction, HoldAction releaseAction) {
    const bool repeats = repeatClickStartFrameCount >= 0;
    if (!repeats && !pressAction && !releaseAction) return;

    const Ref target(&button);
    const auto hold = std::make_shared<Hold>();
    AddPointerDownListener(button, [=](const PointerEvent&) {
        *hold = {.isDown = true};
        hold->repeatClickTimer.InitCountDownLoop(repeatClickFrequency, [target] { target->onClick(); });
    });
    AddPointerUpListener(button, [=](const PointerEvent&) {
        hold->isDown = false;
        if (releaseAction) releaseAction(hold->frames, hold->seconds);
    });
    Streams::EveryFrame(button.Object()).Subscribe([=](const Tick&) {
        // A button that was hidden while it was held has missed its release.
        if (Input::Touches().empty()) hold->isDown = false;
        if (!target || !target->interactable || !hold->isDown) return;
        ++hold->frames;
        hold->seconds += Time::Delta();
        if (repeats && hold->frames >= repeatClickStartFrameCount) hold->repeatClickTimer.Update();
        if (pressAction) pressAction(hold->frames, hold->seconds);
    });
}

void AddPressAction(Button& button, HoldAction action) {
    SetPressAndReleaseAction(button, NoRepeat, 0, std::move(action));
}

void AddReleaseAction(Button& button, Action action) {
    if (action) AddPointerUpListener(button, [=](const PointerEvent&) { action(); });
}

}  // namespace LocalApplication::ButtonExtensions

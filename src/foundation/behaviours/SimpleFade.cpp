/*
 * Each static shortcut creates a new object with its own cover, starts a fade on it and leaves it
 * to the completion action to destroy that object. Because the overlays are separate, one shortcut
 * does not stop the fade of another.
 */
#include "foundation/behaviours/SimpleFade.h"

namespace {

SimpleFade& CreateOverlay(std::string name, Color color) {
    auto& fade = SceneObject::Create(std::move(name)).Add<SimpleFade>();
    fade.transitionColor = color;
    return fade;
}

Action ThenDestroy(Action action, SimpleFade& fade) {
    return [action = std::move(action), &fade] {
        // The caller's action runs first, while the overlay still exists.
        if (action) action();
        fade.Object().Destroy();
    };
}

}  // namespace

void SimpleFade::Fadein(Color color, float seconds, Action onFadeined) {
    auto& fade = CreateOverlay("SimpleFadein", color);
    fade.StartFadein(seconds, ThenDestroy(std::move(onFadeined), fade));
}

void SimpleFade::Fadeout(Color color, float seconds, Action onFadeouted) {
    auto& fade = CreateOverlay("SimpleFadeout", color);
    fade.StartFadeout(seconds, ThenDestroy(std::move(onFadeouted), fade));
}

void SimpleFade::Fadeoutin(Color color, float seconds, Action onFadeouted, Action onFadeined) {
    auto& fade = CreateOverlay("SimpleFadeoutin", color);
    // Runs after Fadeoutin has returned, hence the copies of the actions and the duration. The
    // overlay is captured by reference, as it is not destroyed until the fade-in completes.
    fade.StartFadeout(seconds, [=, &fade] {
        if (onFadeouted) onFadeouted();
        fade.StartFadein(seconds, ThenDestroy(onFadeined, fade));
    });
}

void SimpleFade::OnCreate() {
    Object().KeepAcrossScenes();
    ScreenCover::OnCreate();
}

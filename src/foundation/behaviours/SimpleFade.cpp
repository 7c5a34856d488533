#include "foundation/behaviours/SimpleFade.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace {

constexpr int AboveEverything = 10000;

SimpleFade& CreateOverlay(std::string name, Color color) {
    auto& fade = SceneObject::Create(std::move(name)).Add<SimpleFade>();
    fade.transitionColor = color;
    return fade;
}

Action ThenDestroy(Action action, SimpleFade& fade) {
    return [action = std::move(action), &fade] {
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
    fade.StartFadeout(seconds, [=, &fade] {
        if (onFadeouted) onFadeouted();
        fade.StartFadein(seconds, ThenDestroy(onFadeined, fade));
    });
}

Job SimpleFade::StartFadeout(float seconds, Action done) {
    Stop();
    return StartRoutine(Fade(Direction::Out, seconds, std::move(done)));
}

Job SimpleFade::StartFadein(float seconds, Action done) {
    Stop();
    return StartRoutine(Fade(Direction::In, seconds, std::move(done)));
}

void SimpleFade::Set(float progress) {
    Stop();
    transImage->SetActive(progress > 0);
    if (progress > 0) UpdateTransition(progress);
}

void SimpleFade::Stop() {
    StopRoutines();
    isRunning = false;
}

void SimpleFade::UpdateTransition(float progress) {
    transImage->color = transitionColor.WithAlpha(progress);
}

bool SimpleFade::IsActive() const {
    return transImage && transImage->Object().ActiveSelf();
}

void SimpleFade::OnCreate() {
    Object().KeepAcrossScenes();
    auto& canvas = Object().GetOrAdd<Canvas>();
    canvas.sortingOrder = AboveEverything;
    canvas.scaling = Canvas::Scaling::Pixels;

    auto& cover = SceneObject::Create("Transition Image", &Object());
    cover.Ui().Stretch();
    transImage = &cover.Add<Image>();
    transImage->color = transitionColor;
}

Routine SimpleFade::Fade(Direction direction, float seconds, Action done) {
    isRunning = true;
    if (direction == Direction::Out) transImage->SetActive(true);
    for (float elapsed = 0; seconds > 0 && elapsed <= seconds;) {
        UpdateTransition(direction == Direction::Out ? elapsed / seconds : 1 - elapsed / seconds);
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    if (direction == Direction::In) transImage->SetActive(false);
    isRunning = false;
    if (done) done();
}

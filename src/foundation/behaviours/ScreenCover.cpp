/*
 * Creates a stretched image on a high-sorted canvas and animates its alpha with a routine. Set and
 * Start both stop the running routine first, so that a single one drives the image; Run advances
 * it frame by frame, settles the end state and then calls back.
 */
#include "foundation/behaviours/ScreenCover.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

void ScreenCover::Set(float progress) {
    Stop();
    transImage->SetActive(progress > 0);
    UpdateTransition(progress);
}

void ScreenCover::Stop() {
    StopRoutines();
    // A routine that is stopped midway does not reach the line in Run that clears this flag.
    isRunning = false;
}

void ScreenCover::UpdateTransition(float progress) {
    transImage->color = transitionColor.WithAlpha(progress);
}

bool ScreenCover::IsActive() const {
    return transImage && transImage->Object().ActiveSelf();
}

void ScreenCover::OnCreate() {
    constexpr int AboveEverything = 10000;
    auto& canvas = Object().GetOrAdd<Canvas>();
    canvas.sortingOrder = AboveEverything;
    canvas.scaling = Canvas::Scaling::Pixels;

    auto& cover = SceneObject::Create("Transition Image", &Object());
    cover.Ui().Stretch();
    transImage = &cover.Add<Image>();
    transImage->color = transitionColor;
}

Job ScreenCover::Start(Direction direction, float seconds, Action done) {
    Stop();
    return StartRoutine(Run(direction, seconds, std::move(done)));
}

Routine ScreenCover::Run(Direction direction, float seconds, Action done) {
    const bool covering = direction == Direction::Out;
    isRunning = true;
    transImage->SetActive(true);
    // With `seconds` at 0 or below the loop is skipped, and the cover jumps to its end state
    // without waiting a frame.
    for (float elapsed = 0; seconds > 0 && elapsed <= seconds;) {
        UpdateTransition(covering ? elapsed / seconds : 1 - elapsed / seconds);
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    // The loop can end short of the goal: over 1 second with frames of 0.4, the last progress
    // drawn while covering is 0.8.
    UpdateTransition(covering ? 1 : 0);
    transImage->SetActive(covering);
    isRunning = false;
    // Called last, so that an action which starts another fade does not get its state overwritten
    // here.
    if (done) done();
}

/*
 * Sets an image's colour and fades its alpha over time, with Begin storing the range and OnUpdate
 * moving through it.
 */
#include "foundation/behaviours/FadeController.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Description.h"
#include "platform/ui/Image.h"

void FadeController::Describe(Description<FadeController>& d) {
    d.Field("setColor", &FadeController::setColor);
    d.Field("maxAlpha", &FadeController::maxAlpha);
    d.Field("minAlpha", &FadeController::minAlpha);
}

void FadeController::setFadeColor(Color color) {
    // The lower bound is applied last, so it wins if minAlpha exceeds maxAlpha.
    setColor = color.WithAlpha(std::max(std::min(color.a, maxAlpha), minAlpha));
    Object().Get<Image>().color = setColor;
}

void FadeController::setFadeColor(Color color, float newMaxAlpha, float newMinAlpha) {
    maxAlpha = newMaxAlpha;
    minAlpha = newMinAlpha;
    setFadeColor(color);
}

void FadeController::Begin(float from, float to, float seconds) {
    fadeFlag = true;
    beforeAlpha = from;
    afterAlpha = to;
    interval = seconds;
    timer = 0;
}

void FadeController::OnUpdate() {
    if (!fadeFlag) return;
    timer += Time::Delta();
    // Settled before the alpha is worked out, so the last frame lands exactly on afterAlpha. An
    // interval of 0 also ends here, without a division by zero.
    fadeFlag = timer < interval;
    const float alpha = fadeFlag ? std::lerp(beforeAlpha, afterAlpha, timer / interval) : afterAlpha;
    Object().Get<Image>().color = setColor.WithAlpha(alpha);
}

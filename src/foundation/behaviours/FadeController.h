// Fades the full-screen image on its object between clear and opaque, linearly.
#pragma once

#include "platform/scene/Component.h"

class FadeController : public Component {
public:
    static void Describe(Description<FadeController>& d);

    // In uncovers the scene, out covers it. The image changes from the next update on.
    void setFadeIn(float seconds) { Begin(maxAlpha, minAlpha, seconds); }
    void setFadeOut(float seconds) { Begin(minAlpha, maxAlpha, seconds); }
    bool checkFadeComplete() const { return !fadeFlag; }

    void setFadeColor(Color color);
    void setFadeColor(Color color, float newMaxAlpha, float newMinAlpha);

private:
    void OnUpdate() override;
    void Begin(float from, float to, float seconds);

    bool fadeFlag = false;
    Color setColor = Color::Black();
    float maxAlpha = 1, minAlpha = 0;
    float beforeAlpha = 0, afterAlpha = 0;
    float interval = 0, timer = 0;
};

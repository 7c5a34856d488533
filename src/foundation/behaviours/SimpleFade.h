// Covers the screen with a colour and takes it away again, on an overlay of its own that survives scene
// loads. The static shortcuts make such an overlay, run it, call back and destroy it.
#pragma once

#include "platform/scene/Component.h"

class Image;

class SimpleFade : public Component {
public:
    static void Fadein(Color color, float seconds, Action onFadeined = {});
    static void Fadeout(Color color, float seconds, Action onFadeouted = {});
    static void Fadeoutin(Color color, float seconds, Action onFadeouted = {}, Action onFadeined = {});

    static void Blackin(float seconds, Action done = {}) { Fadein(Color::Black(), seconds, std::move(done)); }
    static void Whitein(float seconds, Action done = {}) { Fadein(Color::White(), seconds, std::move(done)); }
    static void Blackout(float seconds, Action done = {}) {
        Fadeout(Color::Black(), seconds, std::move(done));
    }
    static void Whiteout(float seconds, Action done = {}) {
        Fadeout(Color::White(), seconds, std::move(done));
    }
    static void Blackoutin(float seconds, Action onFadeouted = {}, Action onFadeined = {}) {
        Fadeoutin(Color::Black(), seconds, std::move(onFadeouted), std::move(onFadeined));
    }
    static void Whiteoutin(float seconds, Action onFadeouted = {}, Action onFadeined = {}) {
        Fadeoutin(Color::White(), seconds, std::move(onFadeouted), std::move(onFadeined));
    }

    // Each stops a running fade, whose action is then never called.
    Job StartFadeout(float seconds, Action done = {});
    Job StartFadein(float seconds, Action done = {});
    void Set(float progress);
    void Clear() { Set(0); }
    void Stop();

    void UpdateTransition(float progress);
    bool IsRunning() const { return isRunning; }
    bool IsActive() const;

    Color transitionColor = Color::Black();

private:
    enum class Direction { Out, In };

    void OnCreate() override;
    Routine Fade(Direction direction, float seconds, Action done);

    bool isRunning = false;
    Ref<Image> transImage;
};

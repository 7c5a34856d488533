// Covers the screen with a colour and takes it away again, on an overlay of its own that survives scene
// loads. The static shortcuts make such an overlay, run it, call back and destroy it.
#pragma once

#include "foundation/behaviours/ScreenCover.h"

class SimpleFade : public ScreenCover {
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
    Job StartFadeout(float seconds, Action done = {}) {
        return Start(Direction::Out, seconds, std::move(done));
    }
    Job StartFadein(float seconds, Action done = {}) {
        return Start(Direction::In, seconds, std::move(done));
    }

private:
    void OnCreate() override;
};

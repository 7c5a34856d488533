// Tells flicks of the primary pointer, and the drag so far, in screen pixels. It does nothing on its own: its
// owner calls FlickUpdate in each frame in which it wants flicks.
#pragma once

#include "platform/scene/Component.h"

class FlickCheaker : public Component {
public:
    static void Describe(Description<FlickCheaker>& d);

    void FlickUpdate();
    void FlickInit();
    // The running press will not count as a flick.
    void CancelFlick() { reFlickUp = true; }
    bool Get_CancelFlick() const { return reFlickUp; }
    void stopFlick(bool stop);
    // For a message: stops the flicks, and returns an action that restarts them and then runs `then`.
    [[nodiscard]] Action StopUntil(Action then = {});

    Vec2 nowFlickVector() const;
    Vec2 resultFlickVector() const { return resultVector; }
    // A unit vector along one axis, or zero.
    Vec2 nowDirection() const;
    Vec2 ResultDirection() const;

    // No flick is pending.
    bool reFlickUp = true;
    float flickMin = 384;
    // A movement towards a locked side counts as none.
    bool fixLeft = false, fixRight = false, fixUp = false, fixDown = false;
    Event<> LeftFlick, RightFlick, UpFlick, DownFlick;

private:
    void OnStart() override { FlickInit(); }
    Vec2 Locked(Vec2 vector) const;

    bool stopFlickCheck = false;
    Vec2 startPos{}, endPos{}, resultVector{};
};

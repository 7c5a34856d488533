// What fades and wipes have in common: an overlay above everything, and the routine that covers the screen
// with it and uncovers it again.
#pragma once

#include "platform/scene/Component.h"

class Image;

class ScreenCover : public Component {
public:
    // Stops a running routine and shows that much of the cover; 0 hides it.
    void Set(float progress);
    void Clear() { Set(0); }
    // The routine's action is never called.
    void Stop();
    // Draws the cover from 0, clear, to 1, opaque.
    virtual void UpdateTransition(float progress);

    bool IsRunning() const { return isRunning; }
    bool IsActive() const;

    Color transitionColor = Color::Black();

protected:
    enum class Direction { Out, In };

    void OnCreate() override;
    void OnDisable() override { Stop(); }
    // In place of a running routine.
    Job Start(Direction direction, float seconds, Action done);

    Ref<Image> transImage;

private:
    Routine Run(Direction direction, float seconds, Action done);

    bool isRunning = false;
};

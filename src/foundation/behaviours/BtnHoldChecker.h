// Turns a press that is held on its object into a timed event, which may repeat.
#pragma once

#include "platform/scene/Component.h"

class Button;

class BtnHoldChecker : public Component {
public:
    static void Describe(Description<BtnHoldChecker>& d);

    void PointerDown() { isPush = true; }
    void PointerUp();
    bool IsPush() const { return isPush; }
    void Init();

    // Seconds until the event, and where the count starts again when it repeats.
    float exeLimit = 1;
    float loopStartTime = 0.75f;
    bool isLoop = false;
    // Keeps the release of a hold from also clicking the object's button.
    bool isLoop_BtnDisable = false;
    Event<> HoldEvent;

private:
    void OnCreate() override;
    void OnEnable() override { Init(); }
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override { PointerUp(); }

    float pushTimer = 0;
    bool isPush = false;
    // The button that a hold has disabled.
    Ref<Button> btnCmp;
};

// A widget that the player operates.
#pragma once

#include "platform/ui/Pointer.h"
#include "platform/ui/Widget.h"

class Control : public Widget, public PointerHandler {
public:
    static void Describe(Description<Control>& d);

    // It is interactable, and so is every canvas group around it.
    bool Responds() const override;

    bool interactable = true;
};

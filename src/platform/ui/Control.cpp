/*
 * Answers whether a control may act by climbing from its own object to the root; a live group that
 * is switched off settles it before the control's own flag is read.
 */
#include "platform/ui/Control.h"

#include "platform/scene/Description.h"
#include "platform/ui/Canvas.h"

void Control::Describe(Description<Control>& d) {
    d.Field("interactable", &Control::interactable);
}

bool Control::Responds() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent())
        if (const auto* group = object->Find<CanvasGroup>(); group && group->Live() && !group->interactable)
            return false;
    return interactable;
}

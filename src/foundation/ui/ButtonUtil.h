// Makes default buttons, and gives actions to the buttons of an object.
#pragma once

#include "foundation/scene/AnyObject.h"
#include "platform/ui/Button.h"

namespace LocalApplication::ButtonUtil {

// The size of the buttons made from now on. A negative side keeps the template's.
inline int DefaultWidth = -1;
inline int DefaultHeight = -1;
void SetDefaultSize(int width, int height);
inline void SetDefaultSize(int side) {
    SetDefaultSize(side, side);
}

Button& CreateDefault(AnyObject parent = {});
inline Button& Create(AnyObject parent = {}) {
    return CreateDefault(parent);
}

// For the first button in the object or below it, if there is one.
void SetButtonOnClickListener(AnyObject object, Action action);
void AddButtonOnClickListener(AnyObject object, Action action);
void AddButtonOnClickListener(std::string_view name, Action action);

// Screens bring their own close buttons, so these make none.
inline void CreateCloseButton(AnyObject, const Action&) {}
inline void CreateCloseButton(AnyObject, std::string_view, const Action&) {}

}  // namespace LocalApplication::ButtonUtil

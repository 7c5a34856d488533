/*
 * Makes the click event available to scene descriptions by name.
 */
#include "foundation/behaviours/ClickHandler.h"

#include "platform/scene/Description.h"

void ClickHandler::Describe(Description<ClickHandler>& d) {
    d.Field("clickHandler", &ClickHandler::clickHandler);
}

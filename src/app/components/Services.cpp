#include "app/Components.h"
#include "platform/scene/Description.h"

void RegisterServiceComponents() {}

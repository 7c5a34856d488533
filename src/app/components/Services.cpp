#include "app/Components.h"
#include "platform/scene/Description.h"
#include "services/RemoteConfigManager.h"

void RegisterServiceComponents() {
    RegisterComponent<RemoteConfigManager>("RemoteConfigManager");
}

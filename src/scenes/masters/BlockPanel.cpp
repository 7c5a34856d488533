/*
 * Passes a push on to the UIMaster found among its parents, unless noPushCheck is true, which
 * swallows it.
 */
#include "scenes/masters/BlockPanel.h"

#include "platform/scene/Description.h"
#include "scenes/masters/UIMaster.h"

void BlockPanel::Describe(Description<BlockPanel>& d) {
    d.Operation("PushBlockPanel", &BlockPanel::PushBlockPanel);
}

void BlockPanel::PushBlockPanel(bool noPushCheck) {
    if (!noPushCheck) Object().GetInParents<UIMaster>().BackFunc_Call();
}

/*
 * Makes the travel managers known to layouts. GameState refers to them as evtMgr, remortMgr (also
 * localEventManager) and travel.
 */
#include "app/Components.h"
#include "platform/scene/Description.h"
#include "travel/EventTimerManager.h"
#include "travel/LocalEventManager.h"
#include "travel/TravelSimulator.h"

void RegisterTravelComponents() {
    RegisterComponent<EventTimerManager>("EventTimerManager");
    RegisterComponent<LocalEventManager>("LocalEventManager");
    RegisterComponent<TravelSimulator>("TravelSimulator");
}

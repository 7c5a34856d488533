/*
 * Passes the store's outcomes on to the live listeners, at most one for each OnUpdate. NextOutcome
 * gives an outcome only once, so HearNext hands it to the listeners at once.
 */
#include "platform/providers/Store.h"

#include <algorithm>

#include "platform/scene/Description.h"
#include "platform/scene/World.h"

void StoreListener::Describe(Description<StoreListener>& d) {
    d.Field("waitFor", &StoreListener::waitFor);
}

void StoreListener::OnUpdate() {
    if (waitWhile && waitWhile()) return;
    // With waitFor empty, none_of is true and nothing is held back.
    if (std::ranges::none_of(waitFor, [](const auto& object) { return object->Active(); })) HearNext();
}

bool StoreListener::HearNext() {
    const auto outcome = Store::Get().NextOutcome();
    if (!outcome) return false;

    for (const StoreListener* listener : World::Get().Live<StoreListener>()) {
        switch (outcome->kind) {
            case Store::Outcome::Kind::Confirmed: listener->onConfirmed(outcome->order); break;
            case Store::Outcome::Kind::Failed: listener->onFailed(outcome->order); break;
            case Store::Outcome::Kind::Deferred: listener->onDeferred(outcome->order); break;
        }
    }
    return true;
}

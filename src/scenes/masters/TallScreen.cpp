/*
 * An opening tall screen adds one to the count of each MakesWay button under its UIMaster, and a
 * closing one takes it back from those it recorded. Under two screens a button counts 2 and
 * returns at 0.
 */
#include "scenes/masters/TallScreen.h"

#include "platform/ui/Canvas.h"
#include "scenes/masters/UIMaster.h"

void MakesWay::StepAside(bool aside) {
    covering += aside ? 1 : -1;
    auto& group = Object().GetOrAdd<CanvasGroup>();
    group.alpha = covering > 0 ? 0.f : 1.f;
    group.takesTaps = covering <= 0;
}

void TallScreen::OnEnable() {
    const auto* master = Object().FindInParents<UIMaster>();
    if (!master) return;
    for (MakesWay* button : master->Object().FindAllInChildren<MakesWay>(Search::All)) {
        button->StepAside(true);
        moved.emplace_back(button);
    }
}

void TallScreen::OnDisable() {
    for (const Ref<MakesWay>& button : moved)
        if (button) button->StepAside(false);
    moved.clear();
}

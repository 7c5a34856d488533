/*
 * Opening activates the window, veils the UI and hands over the back action; printing scrolls up
 * only a label that is live.
 */
#include "debug/DebugPanel.h"

#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

void DebugPanel::Show(Action close) {
    SetActive(true);
    UI().Veil();
    UI().BackFunc_Replace(std::move(close));
}

void DebugPanel::Hide() {
    SetActive(false);
    UI().Unveil();
    UI().BackFunc();
}

void DebugPanel::Print(Label& label, std::string text) {
    label.text = std::move(text);
    if (label.Live()) label.Object().GetInParents<ScrollView>().ScrollToTop();
}

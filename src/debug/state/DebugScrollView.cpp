/*
 * Binds the debug panel's buttons to texts built elsewhere: each view function fetches a finished
 * string from StateViews and hands it to ShowView, which prints it into Result_text with an arrow
 * for the chosen button. The text is a snapshot, so it changes only when one of these functions
 * runs again.
 */
#include "debug/state/DebugScrollView.h"

#include "data/SuperGameMaster.h"
#include "debug/state/StateViews.h"
#include "platform/scene/Description.h"
#include "platform/ui/Label.h"
#include "travel/EventTimerManager.h"
#include "travel/TravelSimulator.h"

void DebugScrollView::Describe(Description<DebugScrollView>& d) {
    d.Field("Result_text", &DebugScrollView::Result_text);
    d.Operation("OpenView", &DebugScrollView::OpenView);
    d.Operation("CloseView", &DebugScrollView::CloseView);
    d.Operation("GetReservedList", &DebugScrollView::GetReservedList);
    d.Operation("GetPackageList", &DebugScrollView::GetPackageList);
    d.Operation("GetEventList", &DebugScrollView::GetEventList);
    d.Operation("GetFlagList", &DebugScrollView::GetFlagList);
    d.Operation("GetBagList", &DebugScrollView::GetBagList);
    d.Operation("GetPictureList", &DebugScrollView::GetPictureList);
    d.Operation("Push_Refresh", &DebugScrollView::Push_Refresh);
}

void DebugScrollView::OpenView() {
    Show([this] { CloseView(); });
    GetPackageList();
}

void DebugScrollView::GetReservedList() {
    ShowView(View::Reserved, StateViews::Reserved(UI().Object()));
}

void DebugScrollView::GetPackageList() {
    ShowView(View::Packages, StateViews::Packages());
}

void DebugScrollView::GetEventList() {
    ShowView(View::Events, StateViews::Events());
}

void DebugScrollView::GetFlagList() {
    ShowView(View::Flags, StateViews::Flags());
}

void DebugScrollView::GetBagList() {
    ShowView(View::Bag, StateViews::Bag());
}

void DebugScrollView::GetPictureList() {
    ShowView(View::Pictures, StateViews::Pictures());
}

// Changes the state first and redraws last, so that the event view shows the result rather than
// the values from before.
void DebugScrollView::Push_Refresh() {
    EventTimerManager::ResetEvent();
    TravelSimulator::SetReturnState();
    SuperGameMaster::SetLastTravelTime(0);
    SuperGameMaster::saveData->standby = false;
    GetEventList();
}

// The buttons lie over the first three lines, and each is as wide as five full-width spaces.
void DebugScrollView::ShowView(View view, const std::string& text) {
    constexpr int ButtonWidth = 5;
    std::string indent;
    // Puts the arrow under the middle of the chosen button, so the order of View has to match the
    // order of the buttons. Bag is 4, which gives 4 * 5 + 5 / 2 = 22 spaces: four whole buttons
    // and two spaces into the fifth.
    for (int i = 0; i < static_cast<int>(view) * ButtonWidth + ButtonWidth / 2; ++i) indent += "　";
    Print(*Result_text, fmt::format("\n\n\n{}▲\n\n{}\n\n\n\n", indent, text));
}

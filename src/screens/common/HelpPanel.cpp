/*
 * Shows one text at a time under a full-screen button whose click list decides what a tap does.
 * `Explain` wires a single message that closes itself, while the queue holds messages with their
 * actions until `ActionStock_Next` shows the front one. `OpenPanel` leaves the old click actions
 * in place, so both clear them before adding their own.
 */
#include "screens/common/HelpPanel.h"

#include "platform/scene/Description.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scenes/audio/Sound.h"
#include "screens/common/ConfilmPanel.h"

void HelpPanel::Describe(Description<HelpPanel>& d) {
    d.Base<MessagePanel>();
    d.Field("PanelText", &HelpPanel::PanelText);
    d.Field("HelpWindow", &HelpPanel::HelpWindow);
    d.Field("subject", &HelpPanel::subject);
    d.Field("besideSubject", &HelpPanel::besideSubject);
    d.Field("usualPlace", &HelpPanel::usualPlace);
}

void HelpPanel::Explain(const std::string& text, Action then) {
    OpenPanel(text);
    ResetOnClick_Screen();
    // Closing runs before `then`, so an action that opens the next message is not undone by this
    // close.
    SetOnClick_Screen([this] { ClosePanel(); });
    SetOnClick_Screen(std::move(then));
}

void HelpPanel::OpenPanel(const std::string& text) {
    constexpr float ReadingSeconds = 1;

    BlockTaps(ReadingSeconds);
    PanelText->text = text;
    if (subject) HelpWindow->SetParent(subject->ActiveSelf() ? besideSubject : usualPlace);
    SetActive(true);
    HelpWindow->SetActive(!text.empty());
    Object().Get<Image>().color = text.empty() ? Color::Clear() : UIMaster::VeilColor;
    if (!text.empty()) PlaySound("SE_Popup");
    ScreenButton->SetActive(true);
    TakeBackKey();
}

void HelpPanel::ClosePanel() {
    // Hidden first, because `ReturnBackKey` looks for another message panel and must not find this
    // one.
    SetActive(false);
    ReturnBackKey();
}

void HelpPanel::ResetOnClick_Screen() {
    ScreenButton->onClick.Clear();
}

void HelpPanel::ActionStock_New(std::string text) {
    ActionStock.push_back({std::move(text), {}});
}

void HelpPanel::ActionStock_Add(Action action) {
    if (!ActionStock.empty()) ActionStock.back().onTap.push_back(std::move(action));
}

// Adds no closing action of its own: the queued actions have to close the bubble or call for the
// next message.
void HelpPanel::ActionStock_Next() {
    if (ActionStock.empty()) return;
    Message message = std::move(ActionStock.front());
    ActionStock.pop_front();
    OpenPanel(message.text);
    ResetOnClick_Screen();
    for (Action& action : message.onTap) SetOnClick_Screen(std::move(action));
}

bool HelpPanel::Covered() const {
    return Dialog().IsOpen();
}

void HelpPanel::OnBackKey() {
    // The key does exactly what a tap does, and `OnUpdate` passes it on only after the tap block
    // has ended.
    ScreenButton->onClick();
}

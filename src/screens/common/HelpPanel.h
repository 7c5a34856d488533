// The bubble that explains things step by step. A tap counts only after a second, so that none is skipped by
// accident.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "screens/common/MessagePanel.h"

class Label;

class HelpPanel : public MessagePanel {
public:
    static void Describe(Description<HelpPanel>& d);

    // Shows the text; a tap closes the bubble and runs the action.
    void Explain(const std::string& text, Action then = {});

    // An empty text shows nothing, but still waits for the tap.
    void OpenPanel(const std::string& text);
    bool IsBlank() const { return !HelpWindow->ActiveSelf(); }
    void ClosePanel();
    void ResetOnClick_Screen();

    // A queue of messages, each with what its tap does. Add and Next do nothing while it is empty.
    void ActionStock_New(std::string text);
    void ActionStock_Add(Action action);
    void ActionStock_Next();

private:
    struct Message {
        std::string text;
        std::vector<Action> onTap;
    };

    bool Covered() const override;
    void OnBackKey() override;

    Ref<Label> PanelText;
    Ref<SceneObject> HelpWindow;
    // Optional: while `subject` is shown, the window stands on `besideSubject` instead of `usualPlace`.
    Ref<SceneObject> subject, besideSubject, usualPlace;
    std::deque<Message> ActionStock;
};

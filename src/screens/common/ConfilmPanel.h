// The scene's shared dialog. Most callers want Tell, Present or Ask. For anything else: open it in a mode,
// reset that mode's buttons, and add actions, one of which closes it.
#pragma once

#include <string>

#include "platform/scene/Template.h"
#include "screens/common/MessagePanel.h"

class Label;

class ConfilmPanel : public MessagePanel {
public:
    static void Describe(Description<ConfilmPanel>& d);

    // Each of these closes the dialog before it runs the action.
    void Tell(const std::string& text, Action then = {});
    // No tap counts for the first `limit` seconds.
    void TellTimed(const std::string& text, float limit, Action then = {});
    // Shows the text in the label of a template, such as one with a reward's picture, and returns the new
    // object.
    SceneObject& Present(const Template& contents, const std::string& text, Action then = {});
    void Ask(const std::string& text, Action yes, Action no = {});

    // Closed by a tap anywhere.
    void OpenPanel(const std::string& text);
    // The same, once `limit` seconds have passed.
    void OpenPanel_Timer(const std::string& text, float limit);
    void OpenPanel_YesNo(const std::string& text);
    void OpenPanel_Enter(const std::string& text);
    // The dialog owns the contents until it closes.
    void AddContents(SceneObject& contents, const std::string& text);
    void ClosePanel();

    // What is added to Yes runs for one click only; the other buttons keep theirs until they are reset.
    void SetOnClick_Yes(Action action);
    void SetOnClick_No(Action action);
    void SetOnClick_Enter(Action action);
    // A reset leaves the button's sound.
    void ResetOnClick_Yes();
    void ResetOnClick_No();
    void ResetOnClick_Enter();
    void ResetOnClick_Screen();

private:
    enum class Mode { Tap, YesNo, Enter };

    void Open(Mode mode, const std::string& text);
    Action CloseThen(Action action);
    void OnBackKey() override;

    Ref<Label> ConfilmPanelText;
    Ref<SceneObject> EnterPanel, YesNoPanel, SpacePanel, TextBack;
    Ref<Button> YesButton, NoButton, EnterButton;
    Ref<SceneObject> PlusContents;
    bool isOkLangImg = false;
};

// The garden's screens, and the title that a new player meets there.
#pragma once

#include "platform/scene/Template.h"
#include "scenes/home/HomeUIMaster.h"

class ApplicationListenerPanel;
class FrogNamePanel;
class IAPListenerPanel;
class MailScrollView;
class ResultPanel;
class WebViewPanel;

class UIMaster_MainOut : public HomeUIMaster {
public:
    static void Describe(Description<UIMaster_MainOut>& d);

    void openWarningWindow(const std::string& errorMessage);

    // Locks or hides the buttons that the tutorial's step has no use for, until the scene ends.
    void TutorialUBlock();
    void TutorialUI_InitLangImg();
    void PushStart();
    void AgreeUserPolicy();
    void NotAgreeUserPolicy();

    Ref<ResultPanel> ResultUI;
    Ref<WebViewPanel> WebViewUI;
    Ref<FrogNamePanel> FrogNameUI;
    Ref<SceneObject> TitleUI, Title_StartUI;
    Ref<SceneObject> CloverMarkUI, CloverCursorUI;
    // The dialog's contents for the tutorial's last words.
    Template AddConfirm_pref;

private:
    void UI_Start() override;
    void UI_Update() override;
    void UI_OnDisable() override { StopListeners(); }
    void UI_OnPouse() override { StopListeners(); }
    void UI_ApplicationQuit() override { StopListeners(); }

    // They wait for the answer to a claim, and for a purchase that the store finishes late.
    void StartListeners();
    void StopListeners();
    void ShowTerms(bool shown);

    Ref<MailScrollView> MailUI;
    Ref<ApplicationListenerPanel> ApplicationListener;
    Ref<IAPListenerPanel> IAPListener;
    Ref<SceneObject> TutorialUI, Title_PolicyUI;
};

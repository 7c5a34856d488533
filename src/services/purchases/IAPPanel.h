// The clover shop, which sells one pack a month through the store, and leads to support when clover goes
// missing. The scene does not reload from the press of a buy button until the outcome has been shown.
#pragma once

#include <string>

#include "data/master/Lang.h"
#include "foundation/time/Timer.h"
#include "platform/providers/Store.h"
#include "screens/common/ScreenPanel.h"

class ApplicationPanel;
class IAPListenerPanel;
class Label;
class WebViewPanel;

class IAPPanel : public ScreenPanel {
public:
    static void Describe(Description<IAPPanel>& d);

    void OpenIAPPanel();
    void PushCloseButton();

    void IAP_ButtonPush(SceneObject& pressed);
    void IAP_Complete(const Store::Order& order);
    void IAP_Failed(const Store::Order& failedOrder);
    void IAP_Deferred(const Store::Order& product);

    void PushUserPolicy();
    // Says what kind of store this is.
    void OpenBeforeApplicationBtn();
    // The ways to support: the claim form, a mail with the support code, and a claim by mail.
    void OpenBeforeApplicationPanel();
    void CloseBeforeApplicationPanel();
    void PushMailButton();
    void OpenApplicationPanel();

    // For the claim form.
    void ShowApplicationPanel();
    void CloseApplicationPanel();
    // While it is busy the buttons and the back key do nothing, and a resume does not reload.
    void SetBusy(bool busy);

    void BackFunc();
    void BackFunc_BeforeApplication();
    void BackFunc_Application();

private:
    void OnStart() override;
    void OnUpdate() override { buttonClickGuardTimer.Update(); }

    // Two presses in one frame count once.
    bool AcceptPress();
    void SwitchListener(bool on) const;
    void ArrangePanel();
    void CheckMonthlyPack();
    void EndWithoutClover(Lang::TextDB message);
    Routine SendMail();
    void TellMailFailed(const std::string& address) const;

    Ref<SceneObject> BtnBlocker, BeforeApplicationPanel, Title;
    Ref<WebViewPanel> UserPolicyUI;
    Ref<ApplicationPanel> ApplicationPanelUI;
    Ref<Label> BeforeApplicationButton_Text, BeforeApplicationButtonText;
    // Only the garden has one.
    Ref<IAPListenerPanel> _Listener;
    LocalApplication::Timer buttonClickGuardTimer;
};

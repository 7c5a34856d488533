// Shows a letter over the mailbox. Opening it grants what it carries; it can be deleted unless it is
// protected.
#pragma once

#include "screens/common/ScreenPanel.h"

class Button;
class Label;
class MailScrollView;
struct MailEventFormat;

class MailWindow : public ScreenPanel {
public:
    static void Describe(Description<MailWindow>& d);

    void OpenWindow(int id);
    void PushCloseWindow();
    void PushDeleteButton();
    void PushProtectButton();

private:
    MailScrollView& List() const;
    MailEventFormat& Letter() const;
    void ShowProtection();

    Ref<Label> titleText, mainText;
    Ref<Button> DeleteButton, ProtectButton;
    Ref<SceneObject> protectMark;
    int mailId = 0, mailIndex = 0;
};

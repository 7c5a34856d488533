/*
 * Shows one letter of the saved mail list and lets the player protect or delete it. OpenWindow
 * fixes the letter by id and by position: the position serves Letter(), which reads and writes the
 * record in the save data directly, and the id serves removal. The list above the window takes
 * part at both ends, granting the contents on opening and being told when the window closes.
 */
#include "screens/mail/MailWindow.h"

#include "data/SuperGameMaster.h"
#include "platform/scene/Description.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "scenes/audio/Sound.h"
#include "screens/mail/MailScrollView.h"
#include "travel/Mailbox.h"

void MailWindow::Describe(Description<MailWindow>& d) {
    d.Field("titleText", &MailWindow::titleText);
    d.Field("mainText", &MailWindow::mainText);
    d.Field("DeleteButton", &MailWindow::DeleteButton);
    d.Field("ProtectButton", &MailWindow::ProtectButton);
    d.Field("protectMark", &MailWindow::protectMark);
    d.Operation("PushCloseWindow", &MailWindow::PushCloseWindow);
    d.Operation("PushDeleteButton", &MailWindow::PushDeleteButton);
    d.Operation("PushProtectButton", &MailWindow::PushProtectButton);
}

void MailWindow::OpenWindow(int id) {
    const int index = Mailbox::IndexOf(id);
    if (index < 0) return;
    // Both are set before the first use of Letter(), which would otherwise read the letter shown
    // before. An unknown id has returned by now, with the window unchanged.
    mailId = id;
    mailIndex = index;
    titleText->text = Letter().title;
    mainText->text = Letter().message;
    MailScrollView::GetItem(mailIndex);
    ShowProtection();
    SetActive(true);
    UI().BackFunc_Replace([this] { PushCloseWindow(); });
}

void MailWindow::PushCloseWindow() {
    SetActive(false);
    List().CloseMailEvt();
    PlaySound("SE_Cancel");
}

// Works by mailId throughout, because mailIndex no longer stands for this letter once it is
// removed. Protection is not tested here; it rests on ShowProtection having disabled the button.
void MailWindow::PushDeleteButton() {
    Mailbox::Remove(mailId);
    List().DeleteMailButton(mailId);
    PushCloseWindow();
}

void MailWindow::PushProtectButton() {
    Letter().protect = !Letter().protect;
    ShowProtection();
    PlaySound("SE_Cursor");
}

void MailWindow::ShowProtection() {
    DeleteButton->interactable = !Letter().protect;
    protectMark->SetActive(Letter().protect);
}

// The window has to sit below a MailScrollView in the scene tree for this lookup.
MailScrollView& MailWindow::List() const {
    return Object().GetInParents<MailScrollView>();
}

MailEventFormat& MailWindow::Letter() const {
    return SuperGameMaster::saveData->MailList.at(mailIndex);
}

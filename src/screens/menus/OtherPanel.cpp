/*
 * Runs the menu as one main list that gives way to a page and comes back when the page closes.
 * Whatever is opened sets the back action to its own closing, and closing a page or the help sets
 * it back to closing the menu. Web pages go through the WebViewPanel, which is told to return
 * here.
 */
#include "screens/menus/OtherPanel.h"

#include "data/master/Define.h"
#include "platform/scene/Description.h"
#include "scenes/audio/Sound.h"
#include "screens/records/HelpScrollView.h"
#include "services/web/WebViewPanel.h"

void OtherPanel::Describe(Description<OtherPanel>& d) {
    d.Field("MainScrollView", &OtherPanel::MainScrollView);
    d.Field("UserPolicyUI", &OtherPanel::UserPolicyUI);
    d.Field("HelpScrollViewPref", &OtherPanel::HelpScrollViewPref);
    d.Field("UserPolicyButton", &OtherPanel::UserPolicyButton);
    d.Operation("CloseMainScrollView", &OtherPanel::CloseMainScrollView);
    d.Operation("OpenView", &OtherPanel::OpenView);
    d.Operation("CloseView", &OtherPanel::CloseView);
    d.Operation("Open_Help", &OtherPanel::Open_Help);
    d.Operation("Push_LawWrite", &OtherPanel::Push_LawWrite);
    d.Operation("Push_PrivacyPolicy", &OtherPanel::Push_PrivacyPolicy);
    d.Operation("Push_Tarm", &OtherPanel::Push_Tarm);
    d.Operation("Push_Review", &OtherPanel::Push_Review);
    d.Operation("Push_Faq", &OtherPanel::Push_Faq);
}

void OtherPanel::OpenMainScrollView() {
    UserPolicyButton->SetActive(false);
    OpenOverScene("SE_Popup");
    // Set after the panel is open, so that going back closes this menu.
    BackFunc();
}

void OtherPanel::CloseMainScrollView() {
    CloseOverScene();
}

// The back action set here only closes the page. A page with more to do on closing replaces it
// afterwards, as OptionPanel does in order to save.
void OtherPanel::OpenView(SceneObject& obj) {
    MainScrollView->SetActive(false);
    obj.SetActive(true);
    PlaySound("SE_Popup");
    BackFunc_child(obj);
}

void OtherPanel::CloseView(SceneObject& obj) {
    obj.SetActive(false);
    MainScrollView->SetActive(true);
    PlaySound("SE_Cancel");
    BackFunc();
}

// Makes a new help view under this panel at each opening, which Close_Help destroys. Unlike a page
// opened by OpenView, it leaves the main list active.
void OtherPanel::Open_Help() {
    auto& help = HelpScrollViewPref.Instantiate<HelpScrollView>(&Object());
    help.Open();
    PlaySound("SE_Popup");
    BackFunc_Help(help.Object());
}

void OtherPanel::Close_Help(SceneObject& go) {
    go.Destroy();
    PlaySound("SE_Cancel");
    BackFunc();
}

void OtherPanel::Push_LawWrite() {
    ShowPage(Define::URL_UserPolicy_Android());
}

void OtherPanel::Push_PrivacyPolicy() {
    ShowPage(Define::URL_PrivacyPolicy_Android());
}

void OtherPanel::Push_Tarm() {
    ShowPage(Define::URL_Tarm_Android());
}

void OtherPanel::Push_Review() {
    FollowLink(Define::URL_Review_Android());
}

void OtherPanel::Push_Faq() {
    FollowLink(Define::URL_Faq_Android());
}

void OtherPanel::ShowPage(const std::string& url) {
    // The list is hidden only if the page did open; after a failure the menu is still there to
    // use.
    if (UserPolicyUI->OpenPanel(url, WebViewPanel::Back::OtherPanel)) MainScrollView->SetActive(false);
}

// Plays its own sound, whether or not the link then opens as a panel over the menu.
void OtherPanel::FollowLink(const std::string& url) {
    PlaySound("SE_Popup");
    if (UserPolicyUI->OpenLink(url, WebViewPanel::Back::OtherPanel)) MainScrollView->SetActive(false);
}

void OtherPanel::BackFunc() {
    UI().BackFunc_Replace([this] { CloseMainScrollView(); });
}

void OtherPanel::BackFunc_child(SceneObject& obj) {
    // The action outlives this call, so it holds the page by a Ref and not by the reference
    // parameter.
    UI().BackFunc_Replace([this, page = Ref<SceneObject>(&obj)] { CloseView(*page); });
}

void OtherPanel::BackFunc_Help(SceneObject& obj) {
    // Goes through the help view's own Close() and not straight to Close_Help.
    UI().BackFunc_Replace([help = Ref<HelpScrollView>(&obj.Get<HelpScrollView>())] { help->Close(); });
}

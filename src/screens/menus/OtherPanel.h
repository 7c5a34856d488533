// The menu of everything that is not play: the options, the help book, the terms and other pages.
#pragma once

#include <string>

#include "platform/scene/Template.h"
#include "screens/common/ScreenPanel.h"

class WebViewPanel;

class OtherPanel : public ScreenPanel {
public:
    static void Describe(Description<OtherPanel>& d);

    void OpenMainScrollView();
    void CloseMainScrollView();
    // A page of the menu, in place of the main list.
    void OpenView(SceneObject& obj);
    void CloseView(SceneObject& obj);
    void Open_Help();
    void Close_Help(SceneObject& go);

    void Push_LawWrite();
    void Push_PrivacyPolicy();
    void Push_Tarm();
    void Push_Review();
    void Push_Faq();

    void SaveData() { UI().OnSave(); }
    void BackFunc();
    void BackFunc_child(SceneObject& obj);
    void BackFunc_Help(SceneObject& obj);

    Ref<SceneObject> MainScrollView;

private:
    void ShowPage(const std::string& url);
    void FollowLink(const std::string& url);

    Ref<WebViewPanel> UserPolicyUI;
    Template HelpScrollViewPref;
    Ref<SceneObject> UserPolicyButton;
};

// Shows a web page, or one of our own such as "page:terms", over the screen that asked for it, and brings
// that screen back when it closes.
#pragma once

#include <string>

#include "platform/core/Enum.h"
#include "screens/common/ScreenPanel.h"

class IAPPanel;
class OtherPanel;
class WebView;

class WebViewPanel : public ScreenPanel {
public:
    NAMED_MEMBER_ENUM(Back, NONE = -1, OtherPanel, IAPPanel, Tutorial);

    static void Describe(Description<WebViewPanel>& d);

    // False, and the player is told, when the page needs a network and there is none.
    bool OpenPanel(const std::string& _url, Back _backMode);
    void OpenPanel_TutorialTarm();
    // Hands a link to the desktop. Our own pages open here instead, and only then is the result true.
    bool OpenLink(const std::string& url, Back _backMode);
    void ClosePanel();
    void BackFunc();

    // In pixels, around the middle of a screen of that size and below the band for the heading.
    static Margins PageMargins(Size screen);

private:
    Ref<WebView> webViewObject;
    // Each is missing in a scene that has no such screen.
    Ref<OtherPanel> OtherUI;
    Ref<IAPPanel> IAPUI;
    Back backMode = Back::NONE;
};

/*
 * Opens a page in the web view on top of another screen and restores that screen on closing.
 * OpenPanel remembers in backMode who asked, checks the network, lays out and loads the page, and
 * makes the back button call ClosePanel. ClosePanel then uses backMode to choose which screen to
 * show again. OpenLink sends outside links to the system and brings only own pages here.
 */
#include "services/web/WebViewPanel.h"

#include <algorithm>
#include <cmath>

#include "data/master/Define.h"
#include "data/master/Text.h"
#include "foundation/util/NetworkUtil.h"
#include "platform/device/Application.h"
#include "platform/graphics/Screen.h"
#include "platform/scene/Description.h"
#include "platform/web/WebView.h"
#include "scenes/audio/Sound.h"
#include "screens/common/ConfilmPanel.h"
#include "screens/menus/OtherPanel.h"
#include "services/purchases/IAPPanel.h"

void WebViewPanel::Describe(Description<WebViewPanel>& d) {
    d.Field("webViewObject", &WebViewPanel::webViewObject);
    d.Field("OtherUI", &WebViewPanel::OtherUI);
    d.Field("IAPUI", &WebViewPanel::IAPUI);
    d.Operation("ClosePanel", &WebViewPanel::ClosePanel);
    d.Operation("OpenPanel_TutorialTarm", &WebViewPanel::OpenPanel_TutorialTarm);
}

bool WebViewPanel::OpenPanel(const std::string& _url, Back _backMode) {
    backMode = _backMode;
    // Own pages skip the network check, so they open offline too.
    if (!WebView::IsOwnPage(_url) && !NetworkUtil::IsNetworkConnected(_url)) {
        Dialog().Tell(
            "インターネットに接続できませんでした\n"
            "電波状況や端末オプションを\n"
            "ご確認のうえ、再度お試しください");
        return false;
    }

    SetActive(true);
    webViewObject->SetVisible(true);
    // Worked out at every opening, so the page fits the screen size of that moment.
    webViewObject->SetMargins(PageMargins(Screen::Get().Dimensions()));
    webViewObject->LoadUrl(_url);
    PlaySound("SE_Popup");
    BackFunc();
    return true;
}

void WebViewPanel::OpenPanel_TutorialTarm() {
    OpenPanel(Define::URL_Tarm_Android(), Back::Tutorial);
}

bool WebViewPanel::OpenLink(const std::string& url, Back _backMode) {
    if (WebView::IsOwnPage(url)) return OpenPanel(url, _backMode);
    if (!Application::Get().OpenLink(url)) Dialog().Tell(Text(Lang::TextDB::Link_Failed));
    // False even when the link was opened, because this panel did not open and the caller's screen
    // stays in front.
    return false;
}

void WebViewPanel::ClosePanel() {
    webViewObject->SetVisible(false);
    SetActive(false);
    PlaySound("SE_Cancel");
    // The screen takes the back button over again through its own BackFunc. For Tutorial and NONE
    // no screen is brought back.
    if (backMode == Back::IAPPanel) {
        IAPUI->SetActive(true);
        IAPUI->BackFunc();
    } else if (backMode == Back::OtherPanel) {
        OtherUI->MainScrollView->SetActive(true);
        OtherUI->BackFunc();
    }
}

void WebViewPanel::BackFunc() {
    UI().BackFunc_Replace([this] { ClosePanel(); });
}

Margins WebViewPanel::PageMargins(Size screen) {
    constexpr float HeadingBand = 70;
    // Compares the screen with a 2:3 shape: 1080 x 2400 gives 540 < 800 and is tall, while 1200 x
    // 1800 gives 600 < 600 and is not.
    const bool tall = screen.x / 2 < screen.y / 3;
    const float scale =
        tall ? float(screen.x) / Define::CANVAS_SIZE_X : float(screen.y) / Define::CANVAS_SIZE_Y;
    const float extra =
        tall ? screen.y / scale - Define::CANVAS_SIZE_MAX_Y : screen.x / scale - Define::CANVAS_SIZE_MAX_X;
    // The excess is in canvas units and is split over two sides: at scale 2, an excess of 30 gives
    // a border of 30 pixels. A screen within the maximum has a negative excess, which counts as 0.
    const float border = std::floor(scale * std::max(extra, 0.f) / 2);
    const float side = tall ? 0 : border, bottom = tall ? border : 0;
    return {.left = side, .top = bottom + std::floor(scale * HeadingBand), .right = side, .bottom = bottom};
}

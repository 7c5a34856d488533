/*
 * Makes the components for ads, purchases, support, consent and web pages known to layouts.
 * GameState refers to three of them: RemoteConfigManager as remoteConfig, AdMobManager as admobMgr
 * and CompensationServer as cServer.
 */
#include "app/Components.h"
#include "platform/scene/Description.h"
#include "services/RemoteConfigManager.h"
#include "services/RemoteSettingManager.h"
#include "services/ads/AdMobManager.h"
#include "services/consent/TrackingConfigScene.h"
#include "services/purchases/IAPListenerPanel.h"
#include "services/purchases/IAPPanel.h"
#include "services/purchases/IAPPayFormatChanger.h"
#include "services/support/ApplicationListenerPanel.h"
#include "services/support/ApplicationPanel.h"
#include "services/support/CompensationServer.h"
#include "services/web/SocialSender.h"
#include "services/web/WebViewPanel.h"

void RegisterServiceComponents() {
    RegisterComponent<RemoteConfigManager>("RemoteConfigManager");
    RegisterComponent<AdMobManager>("AdMobManager");
    RegisterComponent<TrackingConfigScene>("TrackingConfigScene");
    RegisterComponent<IAPPanel>("IAPPanel");
    // The listener panels, here and for ApplicationPanel, are separate types from the panels they
    // are named after, and each needs its own line.
    RegisterComponent<IAPListenerPanel>("IAPListenerPanel");
    RegisterComponent<IAPPayFormatChanger>("IAPPayFormatChanger");
    RegisterComponent<ApplicationPanel>("ApplicationPanel");
    RegisterComponent<ApplicationListenerPanel>("ApplicationListenerPanel");
    RegisterComponent<CompensationServer>("CompensationServer");
    RegisterComponent<WebViewPanel>("WebViewPanel");
    RegisterComponent<SocialSender>("SocialSender");
    // Has no header of its own name and comes with one of those included.
    RegisterComponent<HeatMapSender>("HeatMapSender");
    // A different type from RemoteConfigManager above, despite the similar name.
    RegisterComponent<RemoteSettingManager>("RemoteSettingManager");
}

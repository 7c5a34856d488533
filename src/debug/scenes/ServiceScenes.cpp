/*
 * Both scenes start work from buttons and show the outcome in OnOverlay, which reads the latest
 * state each time it draws. In TestRemoteSettings the answers come later, through a callback and a
 * routine that store them in fields. TestAd stores nothing of its own: it passes each press to its
 * manager and prints the manager's status text.
 */
#include "debug/scenes/ServiceScenes.h"

#include "data/master/Define.h"
#include "debug/DebugText.h"
#include "debug/scenes/ButtonColumn.h"
#include "foundation/resources/SceneObjectName.h"
#include "platform/providers/RemoteSettings.h"
#include "platform/providers/standin/StandIn.h"
#include "platform/scene/World.h"
#include "services/GetServer.h"
#include "services/ads/AdMobManager.h"

using DebugText::Spelt;

void TestRemoteSettings::OnStart() {
    BaseScene::OnStart();
    // Registered before the button that forces an update exists, so its answers are not missed.
    // The callback just stores the values for the next drawing.
    RemoteSettings::Get().onCompleted.Add(*this, [this](bool updated, bool changed, int response) {
        wasUpdatedFromServer = updated;
        settingsChanged = changed;
        serverResponse = response;
    });
    UpdateServertime();
    InitUi();
}

// The server object and the address live in the routine's frame, so both last while the request is
// awaited. After an error serverTime keeps its earlier value.
Routine TestRemoteSettings::InitServerTime() {
    GetServer server;
    const std::string address = Define::SERVER_GETTIME_URL();
    co_await server.Request(address, Define::SERVER_TIMEOUT_SEC);
    if (!server.IsError()) serverTime = server.Convert_DateTimeFormat();
}

void TestRemoteSettings::InitUi() {
    const ButtonColumn buttons(100);
    // Returns without the result, which arrives through onCompleted.
    buttons.Add("Remote\nSettins\n更新", [] { RemoteSettings::Get().ForceUpdate(); });
    buttons.Add("サーバー\n時刻\n更新", [this] { UpdateServertime(); });
}

void TestRemoteSettings::OnOverlay() {
    const RemoteSettings& settings = RemoteSettings::Get();
    auto lines = BeginLines();
    lines.DrawStringf("サーバー時刻:{0}", serverTime.Format());
    lines.Draw();
    // These three lines tell of the last completed fetch, and show the initial values until one
    // completes. WasLastUpdatedFromServer below is asked of the settings directly.
    lines.DrawStringf("serverResponse:{0}", serverResponse);
    lines.DrawStringf("wasUpdatedFromServer:{0}", Spelt(wasUpdatedFromServer));
    lines.DrawStringf("settingsChanged:{0}", Spelt(settingsChanged));
    lines.DrawStringf("WasLastUpdatedFromServer:{0}", Spelt(settings.WasLastUpdatedFromServer()));
    lines.Draw();
    lines.DrawStringf("キー総数:{0}", settings.Count());
    for (const char* key : {"TestBool", "PROMO_ID_0"})
        lines.DrawStringf("has key {0}:{1}", key, Spelt(settings.HasKey(key)));
    lines.Draw();
    // The second argument stands in for a key that has no value, so a gap in the settings reads as
    // ERROR.
    for (const char* key :
         {"PROMO_ID_0", "PROMO_ID_1", "PROMO_START_0", "PROMO_START_1", "PROMO_END_0", "PROMO_END_1"})
        lines.DrawStringf("{0}:{1}", key, settings.GetString(key, "ERROR"));
}

namespace LocalApplication {
namespace {

void OpenAdInspector() {
    // The callback gets a text in either case, and an empty one means that there is nothing to
    // report.
    Ads::Get().OpenInspector([](const std::string& error) {
        if (!error.empty()) Journal::Warning("!AdInspector Error:{0}", error);
    });
}

}  // namespace

void TestAd::OnStart() {
    BaseScene::OnStart();
    // Comes before the buttons, whose actions use adm without a check.
    InitAdmobManager();
    InitUi();
}

void TestAd::InitAdmobManager() {
    // The manager is added to an object of this scene, as no game master is there to supply one.
    adm = &SceneObjectNameExtensions::Instantiate(SceneObjectName::AdMobManager).Add<AdMobManager>();
}

void TestAd::InitUi() {
    const ButtonColumn buttons(100);
    // Needs no manager, unlike the rows below, which take the banner, the interstitial and the
    // video in turn.
    buttons.Add("Ad\nInspector", OpenAdInspector);
    buttons.AddRow({{"Request\nBanner", [this] { adm->Request_Banner(); }},
                    {"Toggle\nBanner", [this] { adm->ToggleBanner(); }},
                    {"Destroy\nBanner", [this] { adm->Destroy_Banner(); }}});
    buttons.AddRow({{"Reload\nInterstital", [this] { adm->Reload_Interstitial(false); }},
                    {"Request\nInterstital", [this] { adm->Request_Interstitial(); }},
                    {"Show\nInterstital", [this] { adm->Show_Interstitial(); }}});
    buttons.AddRow({{"Reload\nVideo", [this] { adm->Reload_RewardVideo(false); }},
                    {"Request\nVideo", [this] { adm->Request_RewardVideo(); }},
                    {"Show\nVideo", [this] { adm->Show_RewardVideo(); }}});
}

void TestAd::OnOverlay() {
    // The lines would be drawn across an ad or the inspector.
    if (!World::Get().Live<StandInSheet>().empty()) return;
    auto lines = BeginLines();
    lines.DrawStringf("deltaTime:{0}", Time::Delta());
    if (adm) lines.DrawString(adm->GetStatusString());
}

}  // namespace LocalApplication

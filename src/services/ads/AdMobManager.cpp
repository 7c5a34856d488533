/*
 * Loads and shows a banner, an interstitial and a reward video, and keeps flags and messages for
 * each. For the last two, a request marks the loading, and the service's answer either stores the
 * ad or counts as a failure, which tries again until the reload count runs out. Closing an ad
 * starts that count afresh. Since both ReloadOK gates return false, the timed check, RequestCheck
 * and RequestFirstVideo request nothing, and a direct request goes out only while no ad of that
 * kind is held.
 */
#include "services/ads/AdMobManager.h"

#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "platform/core/Journal.h"
#include "platform/device/Clock.h"
#include "platform/providers/Consent.h"
#include "scenes/audio/AudioManager.h"

namespace {

// A service may answer after the manager has gone.
template <class... Args>
std::function<void(Args...)> Handler(AdMobManager* manager, void (AdMobManager::*handle)(Args...)) {
    // The manager is looked up when the answer comes, not when the handler is made, so a late
    // answer is dropped.
    return [manager = Ref(manager), handle](Args... args) {
        if (manager) (*manager.*handle)(args...);
    };
}

Ads::Request RequestFor(const std::string& unit, const char* testUnit) {
    return {Define::AD_TEST ? testUnit : unit};
}

// Counts a re-request, if one is left.
bool TakeReload(int& count, bool force, std::string_view kind) {
    if (force) {
        // Starting from -1 gives one request more than starting from 0. With a limit of 2, the
        // forced request moves the count to 0, two further ones move it to 1 and 2, and the next
        // is refused.
        count = -1;
        if (!Define::SHORT_DEBUGLOG) Journal::Info("[AdMobManager] {}の強制リロードを実施します", kind);
    }
    if (count >= Define::CheckReloadCount) return false;
    ++count;
    return true;
}

std::string Line(std::string_view label, const std::string& value) {
    return fmt::format("{:<12}: {}\n", label, value);
}

// Text must come here as std::string. A bare literal would turn into a bool and pick this overload
// again, which is why the words below are wrapped.
std::string Line(std::string_view label, bool value) {
    return Line(label, std::string(value ? "True" : "False"));
}

}  // namespace

void AdMobManager::Initialize() {
    initState = InitState::Initializing;
    // The state becomes Initialized only when the service answers, so IsInitialized stays false
    // until then.
    Ads::Get().Initialize([self = Ref(this)](const std::string& status) {
        Journal::Info("AdMob Intialized:{0}", status);
        if (self) self->initState = InitState::Initialized;
    });
}

void AdMobManager::OnUpdate() {
    // The timer is tested before this frame's time is added, and starts again from 0 at each
    // check. An open gate would reload only a kind that already has an ad.
    if (reloadTimer > Define::TimeOutCheckSpan) {
        reloadTimer = 0;
        if (interstitial && ReloadOK_Interstitial()) Reload_Interstitial(false);
        if (rewardVideo && ReloadOK_RewardVideo()) Reload_RewardVideo(false);
    }
    reloadTimer += Time::Delta();
}

void AdMobManager::RequestCheck() {
    // Get_Is_playRewardVideo then answers false until the next reward is marked.
    is_playRewardVideo = false;
    if (ReloadOK_Interstitial()) Reload_Interstitial(true);
    if (ReloadOK_RewardVideo() && (rewardVideo || Show_OK_Interstitial())) Reload_RewardVideo(true);
}

void AdMobManager::Reload_Interstitial(bool force) {
    errMsg_Interstitial.clear();
    // The count is used up even if Request_Interstitial then turns the request down because an ad
    // is held.
    if (TakeReload(reloadCnt_Interstitial, force, "インタースティシャル")) Request_Interstitial();
    RequestFirstVideo();
}

void AdMobManager::Reload_RewardVideo(bool force) {
    errMsg_rewardVideo.clear();
    if (TakeReload(reloadCnt_rewardVideo, force, "動画広告"))
        Request_RewardVideo();
    else
        errMsg_rewardVideo = "Over ReloadCount";
}

// Gets the first reward video only. Once one is held, renewing it is left to the timed check, to
// RequestCheck and to the closing of the video.
void AdMobManager::RequestFirstVideo() {
    if (ReloadOK_RewardVideo() && !rewardVideo) Reload_RewardVideo(true);
}

void AdMobManager::Request_Banner() {
    // The old banner is hidden before its pointer is replaced, as nothing here could reach it
    // afterwards.
    if (bannerView) bannerView->Hide();
    is_Banner_Loaded = false;
    bannerView = Ads::Get().CreateBanner();
    banner_request = RequestFor(Define::AdMob_Android_UnitID_Banner(), Define::AdMob__TEST__Banner);
    bannerView->Load(banner_request);
    bannerView->onLoaded.Add(Handler(this, &AdMobManager::HandleSuccess_Banner));
    bannerView->onFailed.Add(Handler(this, &AdMobManager::HandleFailed_Banner));
}

// Switching on makes and loads a new banner each time, while switching off only hides the present
// one. is_Banner_enable records what was asked for, not whether a banner has loaded.
bool AdMobManager::Show_Banner(bool _enable) {
    if (_enable)
        Request_Banner();
    else if (bannerView)
        bannerView->Hide();
    is_Banner_enable = _enable;
    Journal::Info("[AdMobManager] バナー：{}", _enable ? "表示" : "非表示");
    return true;
}

void AdMobManager::Destroy_Banner() {
    if (bannerView) bannerView->Hide();
    bannerView.reset();
    is_Banner_enable = false;
    Journal::Info("[AdMobManager] バナー：削除");
}

void AdMobManager::HandleSuccess_Banner() {
    Journal::Info("[AdMobManager] バナーのロードに成功");
    is_Banner_Loaded = true;
}

void AdMobManager::HandleFailed_Banner(const std::string& error) {
    Journal::Info("[AdMobManager] バナーのロードに失敗:{}", error);
}

void AdMobManager::Request_Interstitial() {
    if (interstitial && !ReloadOK_Interstitial()) return;
    // Drops the old ad before the new one is loaded, so Show_OK_Interstitial is false in the
    // meantime. Request_RewardVideo, by contrast, keeps its old ad until the new one arrives.
    interstitial.reset();
    is_close_interstitial = is_Loaded_interstitial = false;
    nowLoad_Interstitial = true;
    loadingDate_Interstitial = Clock::Get().Now();
    Ads::Get().Load(
        Ads::Kind::Interstitial,
        RequestFor(Define::AdMob_Android_UnitID_Interstitial(), Define::AdMob__TEST__Interstitial),
        Handler(this, &AdMobManager::HandleSuccess_Interstitial));
    Journal::Info("[AdMobManager] インタースティシャルをリクエスト");
}

bool AdMobManager::Show_Interstitial() {
    if (!Show_OK_Interstitial()) return false;
    // Set before the ad is shown, so that HandleClosed_Interstitial clears is_enable_Interstitial
    // after this line and not before it.
    is_enable_Interstitial = noReload_Interstitial = true;
    interstitial->Show();
    return true;
}

void AdMobManager::HandleSuccess_Interstitial(std::shared_ptr<Ads::FullScreen> ad, const std::string& error) {
    // One callback serves both outcomes: no ad means that the load failed, and the error says why.
    if (!ad) return HandleFailed_Interstitial(error);
    Journal::Info("[AdMobManager] インタースティシャルのロードに成功");
    is_Loaded_interstitial = true;
    nowLoad_Interstitial = false;
    errMsg_Interstitial = "Success";
    RequestFirstVideo();
    interstitial = std::move(ad);
    interstitial->onClosed.Add(Handler(this, &AdMobManager::HandleClosed_Interstitial));
}

void AdMobManager::HandleFailed_Interstitial(const std::string& error) {
    Journal::Info("[AdMobManager] インタースティシャルのロードに失敗：{}", error);
    nowLoad_Interstitial = false;
    errMsg_Interstitial = error;
    // Must not be forced: that would reset the count at every failure, and a lasting failure would
    // be requested without end.
    Reload_Interstitial(false);
}

void AdMobManager::HandleClosed_Interstitial() {
    Journal::Info("[AdMobManager] インタースティシャル：非表示");
    is_close_interstitial = true;
    is_enable_Interstitial = false;
    Reload_Interstitial(true);
}

void AdMobManager::Request_RewardVideo() {
    errMsg_rewardVideo.clear();
    if (rewardVideo && !ReloadOK_RewardVideo()) {
        errMsg_rewardVideo = "Reload NG";
        return;
    }
    is_close_rewardVideo = is_Loaded_rewardVideo = false;
    nowLoad_rewardVideo = true;
    loadingDate_rewardVideo = Clock::Get().Now();
    rewardVideo_request =
        RequestFor(Define::AdMob_Android_UnitID_RewardedVideo(), Define::AdMob__TEST__RewardedVideo);
    Ads::Get().Load(Ads::Kind::RewardedVideo, rewardVideo_request,
                    Handler(this, &AdMobManager::HandleSuccess_RewardVideo));
    Journal::Info("[AdMobManager] 動画広告をリクエスト");
}

bool AdMobManager::Show_RewardVideo() {
    if (!Show_OK_RewardVideo()) {
        // Tells an ad that is held but cannot be shown now from one that never arrived.
        errMsg_rewardVideo = rewardVideo ? "rewadVideo is not loaded" : "rewadVideo is null";
        return false;
    }
    Journal::Info("[AdMobManager] 動画広告：表示");
    SetRewardWithoutVideo();
    MuteBgm();
    // True from this method means only that the video was started. The reward itself comes through
    // the callback, and a video closed early leaves none.
    rewardVideo->Show(Handler(this, &AdMobManager::HandleAdRewarded_RewardVideo));
    return true;
}

// is_getReward_rewardVideo is not among these marks, so this call alone does not make
// Get_Is_getReward_rewardVideo true.
void AdMobManager::SetRewardWithoutVideo() {
    is_enable_rewardVideo = is_playRewardVideo = noReload_rewardVideo = true;
}

void AdMobManager::Cancel_NoReload_RewardVideo() {
    // Lowered before the callbacks run, so one that asks NoReloadCheck_RewardVideo already gets
    // false.
    noReload_rewardVideo = false;
    close_func_rewardVideo();
    close_func_rewardVideo.Clear();
}

void AdMobManager::HandleSuccess_RewardVideo(std::shared_ptr<Ads::FullScreen> ad, const std::string& error) {
    if (!ad) return HandleFailed_RewardVideo(error);
    Journal::Info("[AdMobManager] 動画広告のロード：成功");
    nowLoad_rewardVideo = false;
    is_Loaded_rewardVideo = true;
    errMsg_rewardVideo = "Success";
    rewardVideo = std::move(ad);
    rewardVideo->onClosed.Add(Handler(this, &AdMobManager::HandleClosed_RewardVideo));
    is_setHandler_rewardVideo = true;
}

void AdMobManager::HandleFailed_RewardVideo(const std::string& error) {
    Journal::Info("[AdMobManager] 動画広告のロード：失敗：{}", error);
    nowLoad_rewardVideo = false;
    errMsg_rewardVideo = error;
    // Not forced, for the same reason as with the interstitial. Once the count is used up, the
    // message becomes "Over ReloadCount".
    Reload_RewardVideo(false);
}

void AdMobManager::HandleAdRewarded_RewardVideo() {
    is_enable_rewardVideo = false;
    // Stays set after the video closes, until Get_Is_getReward_rewardVideo takes it.
    is_getReward_rewardVideo = true;
    Journal::Info("[AdMobManager] 動画広告：リワード取得可能");
}

void AdMobManager::HandleClosed_RewardVideo() {
    Journal::Info("[AdMobManager] 動画広告：非表示");
    is_close_rewardVideo = true;
    is_enable_rewardVideo = false;
    // Pairs with MuteBgm in Show_RewardVideo. Closing restores the music whether or not a reward
    // was earned.
    UnmuteBgm();
    Reload_RewardVideo(true);
}

void AdMobManager::MuteBgm() {
    if (SuperGameMaster::audioMgr) SuperGameMaster::audioMgr->MuteBGM(true);
}

void AdMobManager::UnmuteBgm() {
    if (SuperGameMaster::audioMgr) SuperGameMaster::audioMgr->MuteBGM(false);
}

void AdMobManager::LoadForm() {
    // The form is decided on only after the consent information has been updated. If the update
    // fails, the error is logged and no form is shown.
    Consent::Get().Update({.underAgeOfConsent = false}, Handler(this, &AdMobManager::OnConsentInfoUpdated));
}

void AdMobManager::OnConsentInfoUpdated(const std::string& consentError) {
    Journal::Info("OnConsentInfoUpdated()");
    if (!consentError.empty()) return Journal::Error("{}", consentError);
    Consent::Get().ShowFormIfRequired([](const std::string& formError) {
        if (!formError.empty()) Journal::Error("{}", formError);
    });
}

void AdMobManager::ResetConsentInformation() {
    Journal::Info("{}", Consent::Get().CurrentStatus());
    Consent::Get().Reset();
}

std::string AdMobManager::GetStatusString() const {
    std::string text = "\n--- banner ---\n";
    text += Line("is loaded", is_Banner_Loaded) + Line("is enable", is_Banner_enable);
    text += "\n--- interstitial ---\n";
    text += Line("is close", is_close_interstitial) + Line("can reload", noReload_Interstitial) +
            Line("is loading", nowLoad_Interstitial) + Line("is loaded", is_Loaded_interstitial) +
            Line("is enable", is_enable_Interstitial) + Line("error msg", errMsg_Interstitial);
    text += "\n--- reward video ---\n";
    text += Line("is close", is_close_rewardVideo) + Line("can reload", noReload_rewardVideo) +
            Line("is loading", nowLoad_rewardVideo) + Line("is loaded", is_Loaded_rewardVideo) +
            Line("is enable", is_enable_rewardVideo) + Line("error msg", errMsg_rewardVideo);
    return text + "\n";
}

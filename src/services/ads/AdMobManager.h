// The one component that talks to the ads service and its consent form. The game itself asks for no ad, since
// both reload gates are shut; it uses the consent form and the marks that a reward leaves. Only the debug
// tools request and show ads.
#pragma once

#include <memory>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/providers/Ads.h"
#include "platform/scene/Component.h"

class AdMobManager : public Component {
public:
    void Initialize();
    bool IsInitialized() const { return initState == InitState::Initialized; }

    // Whether a fresh ad of that kind may be asked for.
    bool ReloadOK_Interstitial() const { return false; }
    bool ReloadOK_RewardVideo() const { return false; }
    // Each asks at most twice more, or three times when forced.
    void Reload_Interstitial(bool force);
    void Reload_RewardVideo(bool force);
    // At every loading. Allows the next reward.
    void RequestCheck();

    void Request_Banner();
    bool Show_Banner(bool _enable);
    void Destroy_Banner();
    bool ToggleBanner() { return Show_Banner(!is_Banner_enable); }

    void Request_Interstitial();
    bool Show_OK_Interstitial() const { return interstitial && interstitial->CanShow(); }
    bool Show_Interstitial();
    bool NoReloadCheck_Interstitial() const { return noReload_Interstitial; }
    void Cancel_NoReload_Interstitial() { noReload_Interstitial = false; }

    void Request_RewardVideo();
    bool Show_OK_RewardVideo() const { return rewardVideo && rewardVideo->CanShow(); }
    bool Show_RewardVideo();
    // Leaves the marks of a shown video, and does nothing else.
    void SetRewardWithoutVideo();
    bool NoReloadCheck_RewardVideo() const { return noReload_rewardVideo; }
    // For the resume after a video. Runs the return callbacks, and forgets them.
    void Cancel_NoReload_RewardVideo();
    void Set_CloseFunc_RewardVideo(Action func) { close_func_rewardVideo.Add(std::move(func)); }
    void Reset_CloseFunc_RewardVideo() { close_func_rewardVideo.Clear(); }
    bool Get_Is_playRewardVideo() const { return is_playRewardVideo; }
    // True once for each reward.
    bool Get_Is_getReward_rewardVideo() { return std::exchange(is_getReward_rewardVideo, false); }

    // Shows the consent form if the service requires it. Nothing waits for that.
    void LoadForm();
    void ResetConsentInformation();

    std::string GetStatusString() const;

    // Seconds since the last periodic check.
    float reloadTimer = 0;

    std::shared_ptr<Ads::Banner> bannerView;
    Ads::Request banner_request;
    bool is_Banner_Loaded = false;
    bool is_Banner_enable = false;

    std::shared_ptr<Ads::FullScreen> interstitial;
    bool is_close_interstitial = false;
    bool is_Loaded_interstitial = false;
    bool is_enable_Interstitial = false;
    bool nowLoad_Interstitial = false;
    bool noReload_Interstitial = false;
    std::string errMsg_Interstitial;
    int reloadCnt_Interstitial = 0;
    DateTime loadingDate_Interstitial;

    std::shared_ptr<Ads::FullScreen> rewardVideo;
    Ads::Request rewardVideo_request;
    bool is_close_rewardVideo = false;
    bool is_Loaded_rewardVideo = false;
    bool is_enable_rewardVideo = false;
    bool is_getReward_rewardVideo = false;
    bool nowLoad_rewardVideo = false;
    // The next resume of the house or the garden is not to reload.
    bool noReload_rewardVideo = false;
    std::string errMsg_rewardVideo;
    int reloadCnt_rewardVideo = 0;
    DateTime loadingDate_rewardVideo;
    bool is_setHandler_rewardVideo = false;
    // A reward has been taken since the last loading.
    bool is_playRewardVideo = false;

private:
    enum class InitState { None, Initializing, Initialized };

    void OnStart() override { Initialize(); }
    void OnUpdate() override;

    void HandleSuccess_Banner();
    void HandleFailed_Banner(const std::string& error);
    void HandleSuccess_Interstitial(std::shared_ptr<Ads::FullScreen> ad, const std::string& error);
    void HandleFailed_Interstitial(const std::string& error);
    void HandleClosed_Interstitial();
    void HandleSuccess_RewardVideo(std::shared_ptr<Ads::FullScreen> ad, const std::string& error);
    void HandleFailed_RewardVideo(const std::string& error);
    void HandleAdRewarded_RewardVideo();
    void HandleClosed_RewardVideo();
    void OnConsentInfoUpdated(const std::string& consentError);
    void RequestFirstVideo();
    static void MuteBgm();
    static void UnmuteBgm();

    Event<> close_func_rewardVideo;
    InitState initState = InitState::None;
};

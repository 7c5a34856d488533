// The test scenes for the outside services.
#pragma once

#include "debug/scenes/BaseScene.h"
#include "platform/core/DateTime.h"

class AdMobManager;

// Shows what the remote settings and the time server answer.
class TestRemoteSettings : public LocalApplication::BaseScene {
private:
    void OnStart() override;
    void OnOverlay() override;
    void InitUi();
    Routine InitServerTime();
    void UpdateServertime() { StartRoutine(InitServerTime()); }

    DateTime serverTime;
    // Of the last fetch.
    bool wasUpdatedFromServer = false;
    bool settingsChanged = false;
    int serverResponse = 0;
};

namespace LocalApplication {

// Works an ad manager of its own by hand, and shows its state.
class TestAd : public BaseScene {
private:
    void OnStart() override;
    void OnOverlay() override;
    void InitAdmobManager();
    void InitUi();

    Ref<AdMobManager> adm;
};

}  // namespace LocalApplication

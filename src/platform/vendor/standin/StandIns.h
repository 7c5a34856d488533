// A local stand-in for each vendor's service, in force for as long as this lives. Each takes its answers from
// the settings file when it is asked; settings.example.yaml lists them.
#pragma once

#include "platform/vendor/standin/HttpRemoteSettings.h"
#include "platform/vendor/standin/PracticeAds.h"
#include "platform/vendor/standin/PracticeConsent.h"
#include "platform/vendor/standin/PracticeJavaBridge.h"
#include "platform/vendor/standin/PracticeStore.h"
#include "platform/vendor/standin/PracticeTracking.h"

struct StandIns {
    PracticeStore store;
    PracticeAds ads;
    PracticeConsent consent;
    PracticeTracking tracking;
    PracticeJavaBridge java{[this] { tracking.ShowSystemSettings(); }};
    HttpRemoteSettings remoteSettings;
};

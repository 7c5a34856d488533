// A local stand-in for each provider's service, in force for as long as this lives. Each takes its answers
// from the settings file when it is asked; settings.example.yaml lists them.
#pragma once

#include "platform/providers/standin/HttpRemoteSettings.h"
#include "platform/providers/standin/PracticeAds.h"
#include "platform/providers/standin/PracticeConsent.h"
#include "platform/providers/standin/PracticeJavaBridge.h"
#include "platform/providers/standin/PracticeStore.h"
#include "platform/providers/standin/PracticeTracking.h"

struct StandIns {
    PracticeStore store;
    PracticeAds ads;
    PracticeConsent consent;
    PracticeTracking tracking;
    PracticeJavaBridge java{[this] { tracking.ShowSystemSettings(); }};
    HttpRemoteSettings remoteSettings;
};

/*
 * Derives the tracking status from the settings, the choice made in this run and the stored one.
 * Request opens a sheet only while the status is NotDetermined. Both sheets hand their choice to
 * Remember, which changes what RawStatus gives from then on.
 */
#include "platform/providers/standin/PracticeTracking.h"

#include "platform/device/Settings.h"
#include "platform/providers/standin/StandIn.h"
#include "platform/storage/Preferences.h"

namespace {

constexpr char AnswerKey[] = "PracticeTracking";

}  // namespace

int PracticeTracking::RawStatus() const {
    const auto initial = Settings::Get().Value("tracking.status", Status::Unknown);
    // The player cannot change these two, so an earlier choice is ignored.
    if (initial == Status::Unknown || initial == Status::Restricted) return static_cast<int>(initial);
    // From NotDetermined, which is 0, choosing Authorized makes this 3.
    return chosen ? static_cast<int>(*chosen) : Preferences::GetInt(AnswerKey, static_cast<int>(initial));
}

void PracticeTracking::Request(std::function<void(int rawStatus)> answered) {
    if (RawStatus() != static_cast<int>(Status::NotDetermined))
        return StandIn::Later([this, answered] { answered(RawStatus()); });

    const bool alreadyAsking = std::exchange(waiting, std::move(answered)) != nullptr;
    if (alreadyAsking) return;
    StandInSheet::Ask("TrackingRequest", [this](const std::string& choice) {
        Remember(choice);
        // The callback is taken out before it runs, so that it may call Request again without
        // being mistaken for a request still open.
        std::exchange(waiting, nullptr)(RawStatus());
    });
}

void PracticeTracking::ShowSystemSettings() {
    StandInSheet::Ask("SystemSettings", [this](const std::string& choice) { Remember(choice); });
}

// A choice that names no status leaves it as it is.
void PracticeTracking::Remember(const std::string& choice) {
    const auto status = EnumFromName<Status>(choice);
    if (!status) return;
    chosen = status;
    Preferences::SetInt(AnswerKey, static_cast<int>(*status));
}

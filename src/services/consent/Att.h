// Whether the player allows tracking across other applications, on systems that ask. Elsewhere the status is
// Unknown, and nothing is ever shown.
#pragma once

#include <functional>
#include <string>

#include "platform/providers/Tracking.h"

using ATTrackingManagerAuthorizationStatus = Tracking::Status;

namespace ATTrackingManagerAuthorizationStatusUtil {

// Unknown for a number that is no member.
ATTrackingManagerAuthorizationStatus FromInt(int status);

}  // namespace ATTrackingManagerAuthorizationStatusUtil

std::string tos(ATTrackingManagerAuthorizationStatus self);

namespace Att {

using Status = ATTrackingManagerAuthorizationStatus;

inline constexpr char HasPopupedTrackingAdviceKey[] = "HasPopupedTrackingAdvice";

int GetTrackingAuthorizationStatusRawInt();
inline constexpr auto& GetTrackingAuthorizationStatusInt = GetTrackingAuthorizationStatusRawInt;
Status GetTrackingAuthorizationStatus();
bool IsNotDetermined();
bool IsDenied();
bool IsAuthorized();
void Log();

// A system that never asks answers NotDetermined at once. A new request replaces a waiting one.
void RequestTrackingAuthorization(std::function<void(Status)> _onComplete);
// Where the system's answer comes in.
void OnCompleteFirst(int intStatus);

// Both are for a native plug-in that these systems lack; AndroidUtil opens the settings.
inline void OpenApplicationSettings() {}
inline int TestAttPlugin() {
    return -123;
}

// The player has been to the settings from the advice at the start, which is then not shown again.
bool HasPopupedTrackingAdvice();
void SetHasPopupedTrackingAdvice();
void DeleteHasPopupedTrackingAdvice();

}  // namespace Att

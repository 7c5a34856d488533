/*
 * Turns the system's raw tracking status into a checked enum value and passes the answer to a
 * request on to the one callback that is waiting. That callback is kept in a single variable,
 * which RequestTrackingAuthorization fills and OnCompleteFirst empties.
 */
#include "services/consent/Att.h"

#include <utility>

#include "platform/core/Journal.h"
#include "platform/storage/Preferences.h"

ATTrackingManagerAuthorizationStatus ATTrackingManagerAuthorizationStatusUtil::FromInt(int status) {
    using enum Att::Status;
    const auto member = static_cast<Att::Status>(status);
    // Relies on NotDetermined and Authorized being the lowest and highest of the real statuses,
    // with no gap between them. Any number outside becomes Unknown.
    return member >= NotDetermined && member <= Authorized ? member : Unknown;
}

std::string tos(ATTrackingManagerAuthorizationStatus self) {
    return EnumName(ATTrackingManagerAuthorizationStatusUtil::FromInt(static_cast<int>(self)));
}

namespace Att {
namespace {

using ATTrackingManagerAuthorizationStatusUtil::FromInt;

std::function<void(Status)> onComplete;

}  // namespace

int GetTrackingAuthorizationStatusRawInt() {
    return Tracking::Get().RawStatus();
}

Status GetTrackingAuthorizationStatus() {
    return FromInt(GetTrackingAuthorizationStatusInt());
}

bool IsNotDetermined() {
    return GetTrackingAuthorizationStatus() == Status::NotDetermined;
}

bool IsDenied() {
    return GetTrackingAuthorizationStatus() == Status::Denied;
}

bool IsAuthorized() {
    return GetTrackingAuthorizationStatus() == Status::Authorized;
}

void Log() {
    Journal::Info("att status:{0}", GetTrackingAuthorizationStatus());
}

void RequestTrackingAuthorization(std::function<void(Status)> _onComplete) {
    // Stored before the request, so that an answer given at once already finds it.
    onComplete = std::move(_onComplete);
    if (GetTrackingAuthorizationStatus() == Status::Unknown)
        OnCompleteFirst(static_cast<int>(Status::NotDetermined));
    else
        Tracking::Get().Request(OnCompleteFirst);
}

void OnCompleteFirst(int intStatus) {
    // The variable is emptied before the call. A second answer then finds nothing to run, and a
    // callback that makes a new request does not have its own callback wiped out.
    if (const auto pending = std::exchange(onComplete, nullptr)) pending(FromInt(intStatus));
}

bool HasPopupedTrackingAdvice() {
    return Preferences::GetInt(HasPopupedTrackingAdviceKey) != 0;
}

void SetHasPopupedTrackingAdvice() {
    Preferences::SetInt(HasPopupedTrackingAdviceKey, 1);
}

void DeleteHasPopupedTrackingAdvice() {
    Preferences::Remove(HasPopupedTrackingAdviceKey);
}

}  // namespace Att

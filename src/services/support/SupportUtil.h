// The support code: the eight characters that stand for an installation's support id. An id ("sid") is
// written as nine digits ("uid"), which a reversible scrambler with a check symbol turns into the code
// ("xid"). It catches typing mistakes, and keeps no secret.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace SupportUtil {

// This installation's code. The first call makes its id, and saves.
std::string OwnCode();

// From 1 to 999,999,999.
int GenerateSupportId();

std::string sidToUid(int supportId);
std::string sidToXid(int supportId);
inline constexpr auto& sidToUidString = sidToUid;
inline constexpr auto& sidToXidString = sidToXid;

std::string uidToXid(std::string_view uid);
// Nothing for a code that is not valid. Its first character does not matter.
std::optional<std::string> xidToUid(std::string_view xid);

}  // namespace SupportUtil

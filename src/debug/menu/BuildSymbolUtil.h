// What the program was built as. On a desktop the game takes the Android side of every choice between phones.
#pragma once

#include <string>

#include "data/master/Define.h"
#include "platform/core/Journal.h"

namespace BuildSymbolUtil {

constexpr bool IsEditorBuild() {
    return false;
}
constexpr bool IsAndroidBuild() {
    return true;
}
constexpr bool IsIosBuild() {
    return false;
}
// One switch turns on both the debug canvas and the log.
inline bool IsDebugMenuEnabled() {
    return !Define::STOP_DEBUGLOG;
}
inline bool IsLogEnabled() {
    return !Define::STOP_DEBUGLOG;
}

inline std::string GetStatusString() {
    std::string symbols;
    if (IsEditorBuild()) symbols += "EDITOR ";
    if (IsAndroidBuild()) symbols += "ANDROID ";
    if (IsIosBuild()) symbols += "IOS ";
    if (IsDebugMenuEnabled()) symbols += "DEBUG_MENU ";
    if (IsLogEnabled()) symbols += "LOG ";
    return symbols.empty() ? "<EMPTY>" : symbols;
}

inline void ShowStatusString() {
    Journal::Info("{}", GetStatusString());
}

}  // namespace BuildSymbolUtil

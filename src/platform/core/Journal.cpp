/*
 * Hands a finished line to the one listener there can be, if it is set, and then to the standard
 * error stream if the journal is enabled.
 */
#include "platform/core/Journal.h"

#include <cstdio>

namespace Journal {
namespace {

bool isEnabled = false;
std::function<void(Level, std::string_view)> currentListener;

}  // namespace

void SetEnabled(bool enabled) {
    isEnabled = enabled;
}

void SetListener(std::function<void(Level, std::string_view)> listener) {
    currentListener = std::move(listener);
}

void Write(Level level, std::string_view line) {
    if (currentListener) currentListener(level, line);
    if (!isEnabled) return;
    // Information goes out bare, while a warning "x" prints as "warning: x".
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fputs(fmt::format("{}{}\n", prefix, line).c_str(), stderr);
}

}  // namespace Journal

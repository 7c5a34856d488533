// The platform's log. Lines are formatted as by fmt, and go to the standard error stream while it is on.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace Journal {

enum class Level { Info, Warning, Error };

// Off until someone turns it on.
void SetEnabled(bool enabled);
// The listener hears every line, also while the journal is off. An empty function removes it.
void SetListener(std::function<void(Level, std::string_view)> listener);
void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace Journal

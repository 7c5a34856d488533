// A log whose lines pass a filter on their way to the journal.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "foundation/log/LogFilter.h"
#include "foundation/text/StringExtensions.h"
#include "platform/core/Journal.h"

namespace LocalApplication::Log {

inline constexpr int NormalPriority = 3;

inline int defaultPriority = NormalPriority;
inline LogTag defaultType = LogTag::Default;
// Without one, nothing is logged.
inline std::optional<LogFilter> filter = LogFilter{};

// Lets every line pass again.
void SetDefault();
bool CanLog(int priority, LogTag type);

template <class T>
void p(const T& value, int priority = defaultPriority, LogTag type = defaultType) {
    if (CanLog(priority, type)) Journal::Info("{}", value);
}

template <class... Values>
void pf(std::string_view format, const Values&... values) {
    p(StringExtensions::Fmt(format, values...));
}

// The JSON dump and the trace line are switched off in every edition.
template <class T>
void pj(const T&, [[maybe_unused]] int formatType = 0) {}
template <class... T>
void pt(const T&...) {}

// Takes any record that has a to_json. Indented unless `formatType` is 0.
std::string ToJson(const nlohmann::ordered_json& record, int formatType = 0);

}  // namespace LocalApplication::Log

/*
 * Resets the shared log settings, asks the current filter about a line, and writes records as JSON
 * text.
 */
#include "foundation/log/Log.h"

#include <nlohmann/json.hpp>

namespace LocalApplication::Log {

void SetDefault() {
    defaultPriority = NormalPriority;
    defaultType = LogTag::Default;
    filter.emplace();
}

bool CanLog(int priority, LogTag type) {
    return filter && filter->CanLog(priority, type);
}

std::string ToJson(const nlohmann::ordered_json& record, int formatType) {
    constexpr int Compact = -1, Indented = 4;
    // Invalid UTF-8 is replaced, where the library's default would throw.
    return record.dump(formatType == 0 ? Compact : Indented, ' ', false,
                       nlohmann::json::error_handler_t::replace);
}

}  // namespace LocalApplication::Log

// Decides by priority and by tag which lines are logged.
#pragma once

#include <set>

namespace LocalApplication {

enum class LogTag { Default, Save, Network };
enum class LogFilterTagCond { BlackList, WhilteList };

struct LogFilter {
    using Tags = std::set<LogTag>;

    void Init() { *this = {}; }

    // Only these tags pass.
    void SetWhite(Tags types) {
        tagCond = LogFilterTagCond::WhilteList;
        SetTypes(std::move(types));
    }
    void SetWhite(LogTag type) { SetWhite(Tags{type}); }
    // All but these tags pass.
    void SetBlack(Tags types) {
        tagCond = LogFilterTagCond::BlackList;
        SetTypes(std::move(types));
    }
    void SetBlack(LogTag type) { SetBlack(Tags{type}); }

    void SetType(LogTag type) { tags = {type}; }
    void SetTypes(Tags types) { tags = std::move(types); }
    void AddType(LogTag type) { tags.insert(type); }
    void AddTypes(Tags types) { tags.merge(types); }
    void RemoveType(LogTag type) { tags.erase(type); }
    void RemoveTypes(const Tags& types) {
        for (const LogTag type : types) RemoveType(type);
    }
    void ClearType() { tags.clear(); }

    bool CanLog(int linePriority, LogTag type) const {
        return linePriority >= priority && tags.contains(type) == (tagCond == LogFilterTagCond::WhilteList);
    }

    Tags tags;
    LogFilterTagCond tagCond = LogFilterTagCond::BlackList;
    // Lines of a lower priority are dropped.
    int priority = 0;
};

}  // namespace LocalApplication

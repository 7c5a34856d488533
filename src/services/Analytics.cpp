#include "services/Analytics.h"

#include <nlohmann/json.hpp>

#include "data/master/Define.h"
#include "foundation/files/AppPath.h"
#include "platform/core/Journal.h"
#include "platform/device/Clock.h"
#include "platform/storage/DataFiles.h"
#include "platform/storage/Files.h"

namespace Analytics {

// Append keeps the log within this by dropping its oldest lines, so a longer file is not the log.
constexpr std::size_t MaxFileSize = 64 * 1024;

std::string FilePath() {
    return LocalApplication::AppPath::GetDataPath("analytics.jsonl");
}

namespace {

// The lines kept so far. A file longer than MaxFileSize, or one that cannot be read, is started anew; the
// write sets it aside first.
std::string KeptLines() {
    const FileRead kept = Files::Get().Read(FilePath(), MaxFileSize);
    if (kept.TooLong())
        Journal::Warning("[Analytics] {} is longer than the log ever grows, and is started anew", FilePath());
    if (kept.Unreadable()) Journal::Warning("[Analytics] {} cannot be read, and is started anew", FilePath());
    return kept ? std::string(AsText(kept.bytes)) : std::string();
}

void Append(CustomEvent::Evt event, const nlohmann::json& values) {
    const nlohmann::json line = {
        {"time", Clock::Get().Now().Format()}, {"event", Define::CustomEvtStr.at(event)}, {"values", values}};
    std::string lines = KeptLines();
    lines += line.dump() + "\n";
    if (lines.size() > MaxFileSize) lines.erase(0, lines.find('\n', lines.size() - MaxFileSize) + 1);
    if (DataFiles::Write(FilePath(), AsBytes(lines), MaxFileSize) != DataFiles::Written::Yes)
        Journal::Warning("[Analytics] {} could not be written", FilePath());
}

}  // namespace

void Send(CustomEvent::Evt event, std::initializer_list<std::pair<CustomEvent::EvtVal, int>> values) {
    nlohmann::json named;
    for (const auto& [key, value] : values) named[Define::CustomEvtValStr.at(key)] = value;
    Append(event, named);
}

void Send(CustomEvent::Evt event, const std::string& key, int value) {
    Append(event, nlohmann::json::object({{key, value}}));
}

}  // namespace Analytics

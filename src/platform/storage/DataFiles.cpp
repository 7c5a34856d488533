#include "platform/storage/DataFiles.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/core/Journal.h"
#include "platform/device/Clock.h"
#include "platform/storage/Files.h"

namespace DataFiles {
namespace {

constexpr std::string_view StampFormat = "yyyyMMddHHmmssfff";

// Anything at the name but a plain file that its reader reads, a link that leads nowhere included. Looking
// needs no more than opening the file: one that is not empty reads as too long for a bound of 0, and tells
// its length all the same.
bool StandsInTheWay(const std::string& path, std::size_t most) {
    const FileRead found = Files::Get().Read(path, 0);
    return found.Unreadable() || found.length > most || (found.Missing() && Files::Get().Exists(path));
}

}  // namespace

std::string StampedName(std::string_view prefix, std::string_view suffix,
                        const std::function<bool(const std::string&)>& taken) {
    // At the very end of the calendar there would be no later stamp to move on to.
    const DateTime now = std::min(Clock::Get().Now(), DateTime(9999, 12, 31));
    for (std::int64_t stamp = now.Milliseconds();; ++stamp) {
        std::string name =
            fmt::format("{}{}{}", prefix, DateTime::FromMilliseconds(stamp).Format(StampFormat), suffix);
        if (!taken(name)) return name;
    }
}

bool IsStampedName(std::string_view name, std::string_view prefix, std::string_view suffix) {
    if (name.size() != prefix.size() + StampFormat.size() + suffix.size() || !name.starts_with(prefix) ||
        !name.ends_with(suffix))
        return false;
    const std::string_view stamp = name.substr(prefix.size(), StampFormat.size());
    return std::ranges::all_of(stamp, [](char c) { return c >= '0' && c <= '9'; });
}

bool IsUnreadable(const std::string& path) {
    return Files::Get().Read(path, 0).Unreadable();
}

bool SetAside(const std::string& path) {
    Files& files = Files::Get();
    if (!files.Exists(path)) return true;

    // A rename would replace a file or a link at the new name, and fail at a folder: any name where something
    // stands is taken, a link that loops too. At a name that the system cannot look up at all, such as one
    // past the longest path, the rename fails in turn, rather than every later name being tried.
    const std::string kept =
        StampedName(path + ".kept-", "", [&files](const std::string& name) { return files.HasEntry(name); });
    if (!files.Rename(path, kept)) return false;
    Journal::Warning("[Files] {} was set aside as {}", path, kept);
    return true;
}

Written Write(const std::string& path, ByteView bytes, std::size_t most) {
    if (bytes.size() > most) {
        Journal::Error(
            "[Files] {} would take {} bytes, more than the {} that are read of it, and is not written", path,
            bytes.size(), most);
        return Written::TooLong;
    }
    if (StandsInTheWay(path, most) && !SetAside(path)) return Written::Failed;
    return Files::Get().Replace(path, bytes) ? Written::Yes : Written::Failed;
}

}  // namespace DataFiles

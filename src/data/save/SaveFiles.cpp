#include "data/save/SaveFiles.h"

#include <algorithm>

#include "data/save/ByteConverter.h"
#include "platform/core/Journal.h"
#include "platform/device/Clock.h"
#include "platform/storage/Files.h"
#include "platform/storage/WholeFile.h"

namespace SaveFiles {
namespace {

constexpr std::string_view StampFormat = "yyyyMMddHHmmssfff";

bool IsPlainFile(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return std::ranges::binary_search(Files::Get().List(path.substr(0, slash)), path.substr(slash + 1));
}

}  // namespace

std::optional<ReadFailure> TryRead(const std::string& path, std::size_t most,
                                   const std::function<void(ByteView)>& decode) {
    const std::optional<Bytes> bytes = Files::Get().Read(path, most + 1);
    if (!bytes) {
        if (Files::Get().Exists(path))
            return ReadFailure{ReadFailure::Kind::Storage, path + " / cannot be read"};
        return ReadFailure{ReadFailure::Kind::Missing, path + " / not found"};
    }
    if (bytes->size() > most)
        return ReadFailure{ReadFailure::Kind::Damaged, fmt::format("{} / longer than {} bytes", path, most)};
    try {
        decode(*bytes);
    } catch (const FormatError& error) {
        return ReadFailure{ReadFailure::Kind::Damaged, path + " / " + error.what()};
    }
    return std::nullopt;
}

std::optional<Bytes> ReadUpTo(const std::string& path, std::size_t most) {
    std::optional<Bytes> bytes = Files::Get().Read(path, most + 1);
    return bytes && bytes->size() <= most ? bytes : std::nullopt;
}

std::string StampedName(std::string_view prefix, std::string_view suffix,
                        const std::vector<std::string>& taken) {
    // At the very end of the calendar there would be no later stamp to move on to.
    const DateTime now = std::min(Clock::Get().Now(), DateTime(9999, 12, 31));
    for (std::int64_t stamp = now.Milliseconds();; ++stamp) {
        std::string name =
            fmt::format("{}{}{}", prefix, DateTime::FromMilliseconds(stamp).Format(StampFormat), suffix);
        if (std::ranges::find(taken, name) == taken.end()) return name;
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
    // Reading none of its bytes still opens it.
    return !Files::Get().Read(path, 0) && Files::Get().Exists(path);
}

bool SetAside(const std::string& path) {
    Files& files = Files::Get();
    if (!files.Exists(path)) return true;

    const std::size_t slash = path.rfind('/');
    const std::string folder = path.substr(0, slash);
    const std::string kept =
        folder + "/" + StampedName(path.substr(slash + 1) + ".kept-", "", files.List(folder));
    if (!files.Rename(path, kept)) return false;
    Journal::Warning("[SaveManager] {} was set aside as {}", path, kept);
    return true;
}

bool NameIsTaken(const std::string& path) {
    const Files& files = Files::Get();
    // What the system cannot even look up, such as a path too long for it, is nothing in the way.
    const auto isThere = [&files](const std::string& name) {
        return files.Exists(name) && files.KindOf(name) != Files::Kind::Unknown;
    };
    // A write removes a file at its draft's name first, so what outlives a failed one is no file.
    if (isThere(path + WholeFile::DraftEnding)) return true;
    if (isThere(path) && !IsPlainFile(path)) return true;
    // Anything but a folder keeps the folder from being made, a link that leads nowhere too.
    const std::string folder = path.substr(0, path.rfind('/'));
    return isThere(folder) && files.KindOf(folder) != Files::Kind::Folder;
}

}  // namespace SaveFiles

#include "data/save/SaveFiles.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/save/ByteConverter.h"
#include "platform/storage/Files.h"
#include "platform/storage/WholeFile.h"

namespace SaveFiles {
namespace {

bool IsPlainFile(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return std::ranges::binary_search(Files::Get().List(path.substr(0, slash)), path.substr(slash + 1));
}

}  // namespace

std::optional<ReadFailure> TryRead(const std::string& path, std::size_t most,
                                   const std::function<void(ByteView)>& decode) {
    const FileRead file = Files::Get().Read(path, most);
    switch (file.outcome) {
        case FileRead::Outcome::Missing:
            return ReadFailure{ReadFailure::Kind::Missing, path + " / not found"};
        case FileRead::Outcome::Unreadable:
            return ReadFailure{ReadFailure::Kind::Storage, path + " / cannot be read"};
        case FileRead::Outcome::TooLong:
            return ReadFailure{ReadFailure::Kind::Damaged,
                               fmt::format("{} / longer than {} bytes", path, most)};
        case FileRead::Outcome::Read: break;
    }
    try {
        decode(file.bytes);
    } catch (const FormatError& error) {
        return ReadFailure{ReadFailure::Kind::Damaged, path + " / " + error.what()};
    }
    return std::nullopt;
}

std::optional<Bytes> ReadUpTo(const std::string& path, std::size_t most) {
    return Files::Get().Read(path, most).Contents();
}

std::string StampedName(std::string_view prefix, std::string_view suffix,
                        const std::vector<std::string>& taken) {
    return DataFiles::StampedName(prefix, suffix, [&taken](const std::string& name) {
        return std::ranges::find(taken, name) != taken.end();
    });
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

// What the save manager does with every kind of file. Reading and writing go by platform/storage/DataFiles.h,
// as for every file of the data folder; here are the bounds of the save and the picture folder.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Bytes.h"
#include "platform/storage/DataFiles.h"

namespace SaveFiles {

struct ReadFailure {
    enum class Kind { Missing, Storage, Damaged };

    Kind kind;
    // The path and what went wrong, for the log.
    std::string text;

    bool Missing() const { return kind == Kind::Missing; }
    bool Damaged() const { return kind == Kind::Damaged; }
    // The log's name for a missing file or a storage error.
    std::string_view Label() const {
        return Missing() ? "(FileNotFoundException)" : "(IsolatedStorageException)";
    }
};

inline std::string BackupOf(const std::string& path) {
    return path + ".back";
}

// The longest file of each kind that is read, far above any that the game writes. A longer one is damage,
// and only its start is ever read, so that no file can take all memory.
//
// The record of a game played for months is about 30 KB, and with hundreds of events, items and purchases
// it stays below 300 KB.
inline constexpr std::size_t MostRecordBytes = 4 << 20;
// A full album, 100 pages of six, is an index of 25 KB, and a few hundred KB with the long paths of old
// versions.
inline constexpr std::size_t MostIndexBytes = 4 << 20;
// A postcard or a snapshot is 500 by 350 pixels, which no PNG makes larger than 0.8 MB, and an album
// thumbnail is smaller.
inline constexpr std::size_t MostPictureBytes = 16 << 20;
// The old serialized save carried the whole album: 600 such pictures are below 500 MB.
inline constexpr std::size_t MostOldSaveBytes = std::size_t(1) << 30;

// Hands the file's bytes to `decode`, which throws FormatError for damage. Nothing when all went well.
std::optional<ReadFailure> TryRead(const std::string& path, std::size_t most,
                                   const std::function<void(ByteView)>& decode);
// The file, when it can be read and is no longer than `most`.
std::optional<Bytes> ReadUpTo(const std::string& path, std::size_t most);

// The time of day between `prefix` and `suffix`, moved on by milliseconds until the name is not among
// `taken`.
std::string StampedName(std::string_view prefix, std::string_view suffix,
                        const std::vector<std::string>& taken);
using DataFiles::IsStampedName;
using DataFiles::IsUnreadable;
using DataFiles::SetAside;

// Whether a write to the path can have failed for something in its way, rather than for want of room: a
// folder or the like at its name, or anything but a folder in place of its folder.
bool NameIsTaken(const std::string& path);

}  // namespace SaveFiles

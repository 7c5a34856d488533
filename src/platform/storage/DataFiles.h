// How the game keeps the files of its data folder, all of them by one rule: what it writes, it can read back,
// and what it cannot read, it never loses. A file is never written longer than the bound that its reader
// holds, and whatever stands at its name that could not be read, such as a folder, a pipe, a file that the
// player may not read or one longer than the bound, is set aside under another name before it is written.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Bytes.h"

namespace DataFiles {

// The time of day between `prefix` and `suffix`, moved on by milliseconds until `taken` accepts the name no
// longer.
std::string StampedName(std::string_view prefix, std::string_view suffix,
                        const std::function<bool(const std::string&)>& taken);
// Whether StampedName could have given the name.
bool IsStampedName(std::string_view name, std::string_view prefix, std::string_view suffix);

// Whether something is at the path that cannot be read at all, such as a folder, a pipe or a file that the
// player may not read, as opposed to a file that reads as damaged. Nothing at the path is not.
bool IsUnreadable(const std::string& path);

// Renames whatever is at the path to the path and ".kept-" with a time stamp, at a name where nothing is,
// so that nothing overwrites or deletes it. True when the path is free afterwards.
bool SetAside(const std::string& path);

enum class Written {
    Yes,
    // Longer than `most`: nothing was written, and the file at the path is as it was.
    TooLong,
    // The file at the path is as it was, or was set aside.
    Failed,
};
// Replaces the file whole (Files::Replace), when its reader, which reads no more than `most` bytes, can read
// it back.
[[nodiscard]] Written Write(const std::string& path, ByteView bytes, std::size_t most);

}  // namespace DataFiles

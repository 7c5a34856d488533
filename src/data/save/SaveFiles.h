// What the save manager does with every kind of file.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Bytes.h"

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

// Hands the file's bytes to `decode`, which throws FormatError for damage. Nothing when all went well.
std::optional<ReadFailure> TryRead(const std::string& path, const std::function<void(ByteView)>& decode);

// The time of day between `prefix` and `suffix`, moved on by milliseconds until the name is not among
// `taken`.
std::string StampedName(std::string_view prefix, std::string_view suffix,
                        const std::vector<std::string>& taken);
// Whether StampedName could have given the name.
bool IsStampedName(std::string_view name, std::string_view prefix, std::string_view suffix);

// Renames the file so that nothing overwrites or deletes it. True when its path is free afterwards.
bool SetAside(const std::string& path);

}  // namespace SaveFiles

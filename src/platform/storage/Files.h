// Files by their full path. Nothing here throws: every failure is in the result.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Bytes.h"
#include "platform/core/Facility.h"
#include "platform/storage/FileRead.h"

class Files : public Facility<Files> {
public:
    // False only when there is certainly nothing at the path, so that a storage error never reads as absence.
    virtual bool Exists(const std::string& path) const = 0;
    // Whether something stands at the name itself, a link included, wherever it leads. False when nothing
    // does, and also when the system cannot look the name up at all, as past the longest path: nothing can be
    // put at such a name either.
    virtual bool HasEntry(const std::string& path) const = 0;
    // The whole file when it is a plain one no longer than `most` bytes, which is the bound that its kind
    // holds; a longer one is not read at all, however vast.
    virtual FileRead Read(const std::string& path, std::size_t most) const = 0;
    // The names of the files in a folder, sorted.
    virtual std::vector<std::string> List(const std::string& folder) const = 0;

    // Writes a new file beside the target, flushes it and renames it over the target: afterwards the file is
    // the old one or the new one, whole. Whatever stood at the new file's name is removed first, a link
    // included, and never written through.
    [[nodiscard]] virtual bool Replace(const std::string& path, ByteView contents) = 0;
    [[nodiscard]] virtual bool Rename(const std::string& from, const std::string& to) = 0;
    // True when the file is gone afterwards.
    virtual bool Remove(const std::string& path) = 0;
    // Deletes what Replace left in the folder when the program was killed, for the targets whose names `ours`
    // accepts. Others' files in the folder stay, however they are named.
    virtual void RemoveDrafts(const std::string& folder,
                              const std::function<bool(std::string_view)>& ours) = 0;
    // Makes the folders above it too. True when it exists afterwards.
    virtual bool MakeFolder(const std::string& path) = 0;
    // Whether the system refuses this program the making of files in the folder, or of the folder itself, as
    // in a folder of another user's or on a disk that is only read. A full disk refuses nothing.
    virtual bool WritingIsRefused(const std::string& folder) const = 0;

    // What a path leads to, through any links, for helpers that work on folders as well as files. Unknown
    // when the system cannot tell, as for a loop of links.
    enum class Kind { Nothing, File, Folder, Other, Unknown };
    virtual Kind KindOf(const std::string& path) const = 0;
    // Every name in a folder, whatever it stands for, sorted. Nothing when the folder cannot be listed.
    virtual std::optional<std::vector<std::string>> ListAll(const std::string& folder) const = 0;
    // A file, or a folder with everything in it. A link is removed itself, never followed. True when nothing
    // is left at the path.
    virtual bool RemoveAll(const std::string& path) = 0;
};

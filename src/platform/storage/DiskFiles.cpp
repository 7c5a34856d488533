/*
 * Answers questions about paths and changes them on the real disk, keeping nothing between calls.
 * Reading, replacing and renaming go straight to WholeFile, while the other calls use POSIX or
 * std::filesystem and turn errno or an error code into their result. The draft ending ties both
 * sides together: List hides the drafts that WholeFile::Replace makes, and RemoveDrafts deletes
 * them.
 */
#include "platform/storage/DiskFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "platform/storage/Descriptor.h"
#include "platform/storage/WholeFile.h"

namespace fs = std::filesystem;
using WholeFile::DraftEnding;

namespace {

// A failed step makes the iterator the end one, so an error gives a shorter or empty list. The
// list is complete before the caller starts, so RemoveDrafts never deletes from a folder while
// walking it.
std::vector<fs::path> FilesIn(const std::string& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error); entry != fs::directory_iterator();
         entry.increment(error))
        if (entry->is_regular_file(error)) files.push_back(entry->path());
    return files;
}

// Reads errno, so it has to follow the failed call directly. ENOTDIR counts too: below a plain
// file nothing can exist.
bool FailedForAbsence() {
    return errno == ENOENT || errno == ENOTDIR;
}

}  // namespace

std::optional<Bytes> ReadFromDisk(const std::string& path, std::size_t most) {
    return WholeFile::Read(path, most).Contents();
}

// lstat does not follow links, so a link that leads nowhere still exists. A lookup refused with
// EACCES gives true here but false in HasEntry.
bool DiskFiles::Exists(const std::string& path) const {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 || !FailedForAbsence();
}

bool DiskFiles::HasEntry(const std::string& path) const {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0;
}

FileRead DiskFiles::Read(const std::string& path, std::size_t most) const {
    return WholeFile::Read(path, most);
}

std::vector<std::string> DiskFiles::List(const std::string& folder) const {
    std::vector<std::string> names;
    for (const fs::path& file : FilesIn(folder))
        if (file.extension() != DraftEnding) names.push_back(file.filename());
    std::ranges::sort(names);
    return names;
}

bool DiskFiles::Replace(const std::string& path, ByteView contents) {
    return WholeFile::Replace(path, contents);
}

bool DiskFiles::Rename(const std::string& from, const std::string& to) {
    return WholeFile::Rename(from, to);
}

bool DiskFiles::Remove(const std::string& path) {
    return unlink(path.c_str()) == 0 || FailedForAbsence();
}

// `ours` gets the target's name, without the draft ending: for save.json.draft it is asked about
// save.json.
void DiskFiles::RemoveDrafts(const std::string& folder, const std::function<bool(std::string_view)>& ours) {
    for (const fs::path& file : FilesIn(folder))
        if (file.extension() == DraftEnding && ours(file.stem().native())) unlink(file.c_str());
}

bool DiskFiles::MakeFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // Only what stands there in the end counts, so the error of create_directories may be
    // overwritten.
    return fs::is_directory(path, error);
}

// Climbs to the nearest folder that exists: for /a/b/c with only /a there, /a is the one tested.
// Making an entry takes both write and search permission, and AT_EACCESS asks for the effective
// user, as open() does.
bool DiskFiles::WritingIsRefused(const std::string& folder) const {
    // A folder that is not there yet is made in the one above it.
    for (fs::path place = folder;; place = place.parent_path()) {
        struct stat status {};
        if (stat(place.c_str(), &status) == 0)
            return S_ISDIR(status.st_mode) &&
                   faccessat(AT_FDCWD, place.c_str(), W_OK | X_OK, AT_EACCESS) != 0 &&
                   (errno == EACCES || errno == EPERM || errno == EROFS);
        // The climb ends at the root or when a relative path is used up. Of the other lookup
        // errors only EACCES is a refusal.
        if (errno != ENOENT || !place.has_relative_path()) return errno == EACCES;
    }
}

Files::Kind DiskFiles::KindOf(const std::string& path) const {
    struct stat status {};
    // stat follows links: one that leads nowhere is Nothing, a loop is Unknown.
    if (stat(path.c_str(), &status) != 0) return FailedForAbsence() ? Kind::Nothing : Kind::Unknown;
    if (S_ISREG(status.st_mode)) return Kind::File;
    return S_ISDIR(status.st_mode) ? Kind::Folder : Kind::Other;
}

std::optional<std::vector<std::string>> DiskFiles::ListAll(const std::string& folder) const {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error))
        names.push_back(entry->path().filename());
    // Unlike FilesIn, a listing that broke off halfway is dropped, so a caller never takes part of
    // a folder for all of it.
    if (error) return std::nullopt;
    std::ranges::sort(names);
    return names;
}

bool DiskFiles::RemoveAll(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

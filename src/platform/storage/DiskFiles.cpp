#include "platform/storage/DiskFiles.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "platform/storage/Descriptor.h"

namespace fs = std::filesystem;

namespace {

// Marks a file that is still being written, or whose writer was killed.
constexpr const char* DraftEnding = ".draft";

// A draft's name is the program's own. What stands there is a leftover, or was planted, perhaps as a link
// to a file elsewhere: it is removed rather than written through. A folder that holds files stays, and the
// write fails.
void ClearName(const std::string& path) {
    if (unlink(path.c_str()) != 0 && (errno == EISDIR || errno == EPERM)) rmdir(path.c_str());
}

bool WriteNewAndFlush(const std::string& path, ByteView contents) {
    ClearName(path);
    const Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!file) return false;
    while (!contents.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(write(file.Number(), contents.data(), contents.size()));
        if (written <= 0) return false;
        contents = contents.subspan(written);
    }
    return fsync(file.Number()) == 0;
}

// A rename survives a power cut only once its folder is on the disk too.
void FlushFolderOf(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    const Descriptor folder(open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder) fsync(folder.Number());
}

std::vector<fs::path> FilesIn(const std::string& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error); entry != fs::directory_iterator();
         entry.increment(error))
        if (entry->is_regular_file(error)) files.push_back(entry->path());
    return files;
}

bool FailedForAbsence() {
    return errno == ENOENT || errno == ENOTDIR;
}

}  // namespace

std::optional<Bytes> ReadFromDisk(const std::string& path, std::size_t most) {
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (!file || fstat(file.Number(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    Bytes bytes(std::min<std::uintmax_t>(status.st_size, most));
    for (std::span rest(bytes); !rest.empty();) {
        const ssize_t count = TEMP_FAILURE_RETRY(read(file.Number(), rest.data(), rest.size()));
        if (count <= 0) return std::nullopt;
        rest = rest.subspan(count);
    }
    return bytes;
}

bool DiskFiles::Exists(const std::string& path) const {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 || !FailedForAbsence();
}

std::optional<Bytes> DiskFiles::Read(const std::string& path, std::size_t most) const {
    return ReadFromDisk(path, most);
}

std::vector<std::string> DiskFiles::List(const std::string& folder) const {
    std::vector<std::string> names;
    for (const fs::path& file : FilesIn(folder))
        if (file.extension() != DraftEnding) names.push_back(file.filename());
    std::ranges::sort(names);
    return names;
}

bool DiskFiles::Replace(const std::string& path, ByteView contents) {
    const std::string draft = path + DraftEnding;
    if (WriteNewAndFlush(draft, contents) && DiskFiles::Rename(draft, path)) return true;
    unlink(draft.c_str());
    return false;
}

bool DiskFiles::Rename(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) return false;
    FlushFolderOf(to);
    return true;
}

bool DiskFiles::Remove(const std::string& path) {
    return unlink(path.c_str()) == 0 || FailedForAbsence();
}

void DiskFiles::RemoveDrafts(const std::string& folder, const std::function<bool(std::string_view)>& ours) {
    for (const fs::path& file : FilesIn(folder))
        if (file.extension() == DraftEnding && ours(file.stem().native())) unlink(file.c_str());
}

bool DiskFiles::MakeFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return fs::is_directory(path, error);
}

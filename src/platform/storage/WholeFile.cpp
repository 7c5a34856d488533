/*
 * Reads a file through one descriptor, and replaces one by way of a draft. Replace runs in a fixed
 * order: clear the draft's name, write, flush, rename, flush the folder. A failure before the
 * rename leaves the target untouched.
 */
#include "platform/storage/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "platform/storage/Descriptor.h"

namespace WholeFile {
namespace {

// A draft's name is the program's own. What stands there is a leftover, or was planted, perhaps as a link
// to a file elsewhere: it is removed rather than written through. A folder that holds files stays, and the
// write fails.
void ClearName(const std::string& path) {
    // unlink on a folder gives EISDIR or EPERM, and rmdir then removes it only if empty. No result
    // is needed: O_EXCL in the open that follows fails if anything is left.
    if (unlink(path.c_str()) != 0 && (errno == EISDIR || errno == EPERM)) rmdir(path.c_str());
}

bool WriteNewAndFlush(const std::string& path, ByteView contents) {
    ClearName(path);
    const Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!file) return false;
    // write may take less than it was given: of 10 bytes it may take 4, and the next round offers
    // the other 6.
    while (!contents.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(write(file.Number(), contents.data(), contents.size()));
        if (written <= 0) return false;
        contents = contents.subspan(written);
    }
    // The contents must be on the disk before the rename, or a power cut could leave the new name
    // on an incomplete file.
    return fsync(file.Number()) == 0;
}

void FlushFolderOf(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    const Descriptor folder(open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder) fsync(folder.Number());
}

}  // namespace

Descriptor OpenToRead(const std::string& path) {
    return Descriptor(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
}

FileRead Read(const Descriptor& file, std::size_t most) {
    using Outcome = FileRead::Outcome;
    struct stat status {};
    // fstat asks about the open file, not its path, so what is checked is what is read, even if
    // the name changes hands meanwhile.
    if (!file || fstat(file.Number(), &status) != 0 || !S_ISREG(status.st_mode)) return {Outcome::Unreadable};
    const std::uintmax_t length = status.st_size;
    // Checked before the buffer is made, so `most` also bounds the memory taken.
    if (length > most) return {.outcome = Outcome::TooLong, .length = length};
    FileRead whole{.outcome = Outcome::Read, .bytes = Bytes(length), .length = length};
    for (std::span rest(whole.bytes); !rest.empty();) {
        const ssize_t count = TEMP_FAILURE_RETRY(read(file.Number(), rest.data(), rest.size()));
        // A count of 0 means the file shrank after fstat; a part is never passed off as the whole.
        if (count <= 0) return {Outcome::Unreadable};
        rest = rest.subspan(count);
    }
    return whole;
}

FileRead Read(const std::string& path, std::size_t most) {
    const Descriptor file = OpenToRead(path);
    // errno is still that of open(), as nothing ran in between.
    if (!file && (errno == ENOENT || errno == ENOTDIR)) return {FileRead::Outcome::Missing};
    return Read(file, most);
}

bool Replace(const std::string& path, ByteView contents) {
    // The draft lies in the target's own folder, since rename cannot cross file systems.
    const std::string draft = path + DraftEnding;
    if (WriteNewAndFlush(draft, contents) && Rename(draft, path)) return true;
    unlink(draft.c_str());
    return false;
}

bool Rename(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) return false;
    FlushFolderOf(to);
    return true;
}

}  // namespace WholeFile

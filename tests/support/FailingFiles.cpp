/*
 * Passes file calls on to the real disk after deciding whether they are to fail. Everything that
 * writes asks MayWrite first, which counts the attempt and checks it against a range of failing
 * writes, path endings and refused folders. Reads go by path endings too, except for paths that a
 * successful Replace or Rename has noted in the meantime.
 */
#include "support/FailingFiles.h"

#include <algorithm>

namespace {

bool EndsWithAny(const std::string& path, const std::vector<std::string>& endings) {
    return std::ranges::any_of(endings, [&](const std::string& ending) { return path.ends_with(ending); });
}

// The added slash keeps neighbours apart: "/a/b" covers "/a/b/c" but not "/a/bc".
bool WithinAny(const std::string& path, const std::vector<std::string>& folders) {
    return std::ranges::any_of(
        folders, [&](const std::string& folder) { return path == folder || path.starts_with(folder + "/"); });
}

}  // namespace

void FailingFiles::Mend() {
    // Zero for both means that no write fails by number, as the count is at least 1 when MayWrite
    // compares it. The count itself goes on.
    firstFailure = lastFailure = 0;
    unreadable.clear();
    replaced.clear();
    unwritable.clear();
    refused.clear();
}

FileRead FailingFiles::Read(const std::string& path, std::size_t most) const {
    // A file that does not exist is left to the base class, so it is not reported as unreadable.
    if (EndsWithAny(path, unreadable) && std::ranges::count(replaced, path) == 0 && Exists(path))
        return {FileRead::Outcome::Unreadable};
    return DiskFiles::Read(path, most);
}

bool FailingFiles::Replace(const std::string& path, ByteView contents) {
    if (!MayWrite(path) || !DiskFiles::Replace(path, contents)) return false;
    replaced.push_back(path);
    return true;
}

bool FailingFiles::Rename(const std::string& from, const std::string& to) {
    // One rename counts as one write, and it is the target that may be refused, not the source.
    if (!MayWrite(to) || !DiskFiles::Rename(from, to)) return false;
    replaced.push_back(from);
    return true;
}

bool FailingFiles::Remove(const std::string& path) {
    return MayWrite(path) && DiskFiles::Remove(path);
}

bool FailingFiles::RemoveAll(const std::string& path) {
    return MayWrite(path) && DiskFiles::RemoveAll(path);
}

bool FailingFiles::WritingIsRefused(const std::string& folder) const {
    return WithinAny(folder, refused) || DiskFiles::WritingIsRefused(folder);
}

// `nth` counts from now, `last` is a total: after 5 writes, FailWrite(2) makes the range 7 to 7.
void FailingFiles::FailWrites(int nth, int last) {
    firstFailure = writes + nth;
    lastFailure = last;
}

bool FailingFiles::MayWrite(const std::string& path) {
    ++writes;
    return (writes < firstFailure || writes > lastFailure) && !EndsWithAny(path, unwritable) &&
           !WithinAny(path, refused);
}

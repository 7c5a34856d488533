#include "support/FailingFiles.h"

#include <algorithm>

namespace {

bool EndsWithAny(const std::string& path, const std::vector<std::string>& endings) {
    return std::ranges::any_of(endings, [&](const std::string& ending) { return path.ends_with(ending); });
}

bool WithinAny(const std::string& path, const std::vector<std::string>& folders) {
    return std::ranges::any_of(
        folders, [&](const std::string& folder) { return path == folder || path.starts_with(folder + "/"); });
}

}  // namespace

void FailingFiles::Mend() {
    firstFailure = lastFailure = 0;
    unreadable.clear();
    unwritable.clear();
    refused.clear();
}

std::optional<Bytes> FailingFiles::Read(const std::string& path, std::size_t most) const {
    return EndsWithAny(path, unreadable) ? std::nullopt : DiskFiles::Read(path, most);
}

bool FailingFiles::Replace(const std::string& path, ByteView contents) {
    return MayWrite(path) && DiskFiles::Replace(path, contents);
}

bool FailingFiles::Rename(const std::string& from, const std::string& to) {
    return MayWrite(to) && DiskFiles::Rename(from, to);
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

void FailingFiles::FailWrites(int nth, int last) {
    firstFailure = writes + nth;
    lastFailure = last;
}

bool FailingFiles::MayWrite(const std::string& path) {
    ++writes;
    return (writes < firstFailure || writes > lastFailure) && !EndsWithAny(path, unwritable) &&
           !WithinAny(path, refused);
}

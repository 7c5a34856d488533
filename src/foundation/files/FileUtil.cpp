#include "foundation/files/FileUtil.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "foundation/files/AppPath.h"
#include "foundation/util/Strings.h"
#include "platform/core/Utf8.h"
#include "platform/storage/DataFiles.h"

namespace fs = std::filesystem;
using Kind = Files::Kind;

namespace LocalApplication::FileUtil {
namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& path,
                       std::errc reason = std::errc::io_error) {
    throw fs::filesystem_error(what, path, std::make_error_code(reason));
}

// Absolute, and without a slash at its end.
std::string FullName(const std::string& path) {
    const fs::path full = fs::absolute(path).lexically_normal();
    return full.has_filename() ? full : full.parent_path();
}

std::string Join(const std::string& folder, const std::string& name) {
    return fs::path(folder) / name;
}

std::string NameOf(const std::string& path) {
    return fs::path(FullName(path)).filename();
}

// Only a system that cannot tell what is there is an error.
Kind KindAt(const std::string& path) {
    const Kind kind = Files::Get().KindOf(path);
    if (kind == Kind::Unknown) Fail("cannot look at", path);
    return kind;
}

bool Matches(std::u32string_view name, std::u32string_view pattern) {
    if (pattern.starts_with('*'))
        return Matches(name, pattern.substr(1)) || (!name.empty() && Matches(name.substr(1), pattern));
    if (name.empty() || pattern.empty()) return name.empty() && pattern.empty();
    return (pattern[0] == '?' || pattern[0] == name[0]) && Matches(name.substr(1), pattern.substr(1));
}

Bytes ReadWhole(const std::string& path) {
    FileRead file = Files::Get().Read(path, MostBytes);
    if (file.TooLong()) Fail(fmt::format("longer than {} bytes", MostBytes), path, std::errc::file_too_large);
    if (!file) Fail("cannot read", path);
    return std::move(file.bytes);
}

void Remove(const std::string& path) {
    if (!Files::Get().Remove(path)) Fail("cannot delete", path);
}

}  // namespace

bool Exists(const std::string& path) {
    const Kind kind = KindAt(path);
    return kind == Kind::File || kind == Kind::Folder;
}

bool IsFile(const std::string& path) {
    return KindAt(path) == Kind::File;
}

bool IsDirectory(const std::string& path) {
    return KindAt(path) == Kind::Folder;
}

std::string GetParent(const std::string& path) {
    return fs::path(FullName(path)).parent_path();
}

FileInfo GetParentInfo(const std::string& path) {
    const std::string parent = GetParent(path);
    return {parent, KindAt(parent)};
}

bool DeleteFile(const std::string& path) {
    if (!IsFile(path)) return false;
    Remove(path);
    return true;
}

bool DeleteAll(const std::string& path) {
    const bool there = Files::Get().Exists(path);
    if (!Files::Get().RemoveAll(path)) Fail("cannot delete", path);
    return there;
}

bool DeleteAllFiles(const std::string& folder) {
    for (const FileInfo& file : GetFileInfos(folder)) Remove(file.path);
    return IsDirectory(folder);
}

bool CreateDirectory(const std::string& path) {
    const std::string full = FullName(path);
    if (IsDirectory(full)) return false;
    if (!Files::Get().MakeFolder(full)) Fail("cannot make the folder", full);
    return true;
}

std::vector<FileInfo> GetFileInfos(const std::string& folder, std::string_view pattern) {
    auto files = GetFileSystemInfos(folder, pattern).value_or(std::vector<FileInfo>());
    std::erase_if(files, [](const FileInfo& entry) { return KindAt(entry.path) != Kind::File; });
    return files;
}

std::optional<std::vector<FileInfo>> GetFileSystemInfos(const std::string& folder, std::string_view pattern) {
    if (!IsDirectory(folder)) return std::nullopt;
    const std::string full = FullName(folder);
    const auto names = Files::Get().ListAll(full);
    if (!names) Fail("cannot list", full);
    std::vector<FileInfo> entries;
    for (const std::string& name : *names) {
        if (!Matches(Utf8::Decode(name), Utf8::Decode(pattern))) continue;
        const std::string path = Join(full, name);
        entries.push_back({path, Files::Get().KindOf(path)});
    }
    return entries;
}

std::optional<std::vector<std::string>> Glob(const std::string& folder, std::string_view pattern) {
    const auto entries = GetFileSystemInfos(folder, pattern);
    if (!entries) return std::nullopt;
    std::vector<std::string> names;
    for (const FileInfo& entry : *entries) names.push_back(entry.path);
    return names;
}

void Move(const std::string& src, const std::string& dest) {
    if (!Exists(src)) return;
    if (Exists(dest)) Fail("cannot move onto", dest, std::errc::file_exists);
    if (!Files::Get().Rename(src, dest)) Fail("cannot move", src);
}

void Copy(const std::string& src, const std::string& dest) {
    if (IsFile(src))
        CopyFile(src, dest);
    else if (IsDirectory(src) && IsDirectory(dest))
        SyncDirectory(src, Join(dest, NameOf(src)));
}

bool CopyFile(const std::string& src, const std::string& dest, bool isOverWrite) {
    if (!IsFile(src) || !Exists(dest)) return false;
    const std::string target = IsFile(dest) ? dest : Join(dest, NameOf(src));
    if (!isOverWrite && KindAt(target) != Kind::Nothing)
        Fail("cannot copy onto", target, std::errc::file_exists);
    Write(target, ReadWhole(src));
    return true;
}

void SyncDirectory(const std::string& sourcePath, const std::string& destPath) {
    // The copy would never end.
    if (*fs::path(FullName(destPath)).lexically_relative(FullName(sourcePath)).begin() != "..")
        Fail("cannot copy a folder into itself", destPath, std::errc::invalid_argument);
    const auto entries = GetFileSystemInfos(sourcePath);
    if (!entries) Fail("cannot copy from", sourcePath);
    CreateDirectory(destPath);
    for (const FileInfo& entry : *entries) {
        const std::string target = Join(destPath, NameOf(entry.path));
        if (entry.IsFolder())
            SyncDirectory(entry.path, target);
        else if (entry.IsFile())
            Write(target, ReadWhole(entry.path));
        else
            Fail("cannot copy", entry.path);
    }
}

std::optional<Bytes> Read(const std::string& path) {
    if (!IsFile(path)) return std::nullopt;
    return ReadWhole(path);
}

std::optional<std::string> ReadAsString(const std::string& path, Encoding encoding) {
    constexpr std::string_view ByteOrderMark = "\xef\xbb\xbf";
    auto bytes = Read(path);
    if (!bytes) return std::nullopt;
    if (encoding == Encoding::Ascii)
        std::ranges::replace_if(
            *bytes, [](int byte) { return byte > 0x7f; }, '?');
    return Util::Utf8ToString(
        ByteView(*bytes).subspan(AsText(*bytes).starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0));
}

std::optional<Bitmap> LoadPng(const std::string& path) {
    const auto bytes = Read(path);
    if (!bytes || bytes->empty()) return std::nullopt;
    return Bitmap::DecodePng(*bytes).value_or(Bitmap({2, 2}, Bitmap::Format::Rgba));
}

Bytes ReadBytes(const std::string& path, int length, int start) {
    Bytes bytes = ReadWhole(path);
    bytes.erase(bytes.begin(), bytes.begin() + std::min<std::size_t>(std::max(start, 0), bytes.size()));
    bytes.resize(std::max(length, 0));
    return bytes;
}

void Write(const std::string& path, ByteView bytes) {
    const DataFiles::Written written = DataFiles::Write(path, bytes, MostBytes);
    if (written == DataFiles::Written::TooLong)
        Fail(fmt::format("longer than {} bytes", MostBytes), path, std::errc::file_too_large);
    if (written != DataFiles::Written::Yes) Fail("cannot write", path);
}

std::vector<FileInfo> GetPrivateQrFileInfo() {
    return GetFileInfos(AppPath::GetPrivateQrDirectory(), "*.png");
}

std::vector<FileInfo> GetExternalQrFileInfo() {
    return GetFileInfos(AppPath::GetExternalQrDirectory(), "*.png");
}

std::vector<FileInfo> GetPhotoFileInfo() {
    return GetFileInfos(AppPath::GetPhotoDirectory(), "*.png");
}

bool CreateImageFileDirectory() {
    return CreateDirectory(AppPath::GetImageDirectory());
}

bool OriginalStickerExists() {
    return Exists(AppPath::GetOriginalStickerPath());
}

bool DeleteOriginalSticker() {
    return DeleteFile(AppPath::GetOriginalStickerPath());
}

std::optional<Bitmap> LoadOriginalSticker() {
    return LoadPng(AppPath::GetOriginalStickerPath());
}

bool CleanCacheDirectory() {
    return DeleteAllFiles(AppPath::GetCacheDirectory());
}

}  // namespace LocalApplication::FileUtil

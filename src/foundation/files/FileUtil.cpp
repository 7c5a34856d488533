#include "foundation/files/FileUtil.h"

#include <algorithm>

#include "foundation/files/AppPath.h"
#include "foundation/util/Strings.h"
#include "platform/core/Utf8.h"
#include "platform/storage/Files.h"

namespace fs = std::filesystem;

namespace LocalApplication::FileUtil {
namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& path,
                       std::errc reason = std::errc::io_error) {
    throw fs::filesystem_error(what, path, std::make_error_code(reason));
}

// Absolute, and without a slash at its end.
fs::path FullName(const std::string& path) {
    const fs::path full = fs::absolute(path).lexically_normal();
    return full.has_filename() ? full : full.parent_path();
}

bool Matches(std::u32string_view name, std::u32string_view pattern) {
    if (pattern.starts_with('*'))
        return Matches(name, pattern.substr(1)) || (!name.empty() && Matches(name.substr(1), pattern));
    if (name.empty() || pattern.empty()) return name.empty() && pattern.empty();
    return (pattern[0] == '?' || pattern[0] == name[0]) && Matches(name.substr(1), pattern.substr(1));
}

Bytes ReadExisting(const std::string& path) {
    auto bytes = Files::Get().Read(path);
    if (!bytes) Fail("cannot read", path);
    return *std::move(bytes);
}

}  // namespace

bool Exists(const std::string& path) {
    return IsFile(path) || IsDirectory(path);
}

bool IsFile(const std::string& path) {
    return fs::is_regular_file(path);
}

bool IsDirectory(const std::string& path) {
    return fs::is_directory(path);
}

std::string GetParent(const std::string& path) {
    return FullName(path).parent_path();
}

FileInfo GetParentInfo(const std::string& path) {
    return FileInfo(GetParent(path));
}

bool DeleteFile(const std::string& path) {
    return IsFile(path) && fs::remove(path);
}

bool DeleteAll(const std::string& path) {
    return fs::remove_all(path) > 0;
}

bool DeleteAllFiles(const fs::path& folder) {
    for (const FileInfo& file : GetFileInfos(folder)) fs::remove(file);
    return IsDirectory(folder);
}

bool CreateDirectory(const std::string& path) {
    return fs::create_directories(FullName(path));
}

std::vector<FileInfo> GetFileInfos(const std::string& folder, std::string_view pattern) {
    auto files = GetFileSystemInfos(folder, pattern).value_or(std::vector<FileInfo>());
    std::erase_if(files, [](const FileInfo& entry) { return !entry.is_regular_file(); });
    return files;
}

std::optional<std::vector<FileInfo>> GetFileSystemInfos(const std::string& folder, std::string_view pattern) {
    if (!IsDirectory(folder)) return std::nullopt;
    std::vector<FileInfo> entries;
    for (const FileInfo& entry : fs::directory_iterator(FullName(folder)))
        if (Matches(Utf8::Decode(entry.path().filename().string()), Utf8::Decode(pattern)))
            entries.push_back(entry);
    std::ranges::sort(entries);
    return entries;
}

std::optional<std::vector<std::string>> Glob(const std::string& folder, std::string_view pattern) {
    const auto entries = GetFileSystemInfos(folder, pattern);
    if (!entries) return std::nullopt;
    std::vector<std::string> names;
    for (const FileInfo& entry : *entries) names.push_back(entry.path());
    return names;
}

void Move(const std::string& src, const std::string& dest) {
    if (!Exists(src)) return;
    if (Exists(dest)) Fail("cannot move onto", dest, std::errc::file_exists);
    fs::rename(src, dest);
}

void Copy(const std::string& src, const std::string& dest) {
    if (IsFile(src))
        CopyFile(src, dest);
    else if (IsDirectory(src) && IsDirectory(dest))
        SyncDirectory(src, dest / FullName(src).filename());
}

bool CopyFile(const std::string& src, const std::string& dest, bool isOverWrite) {
    if (!IsFile(src) || !Exists(dest)) return false;
    const fs::path target = IsFile(dest) ? fs::path(dest) : dest / fs::path(src).filename();
    return fs::copy_file(src, target,
                         isOverWrite ? fs::copy_options::overwrite_existing : fs::copy_options::none);
}

void SyncDirectory(const std::string& sourcePath, const std::string& destPath) {
    // The copy would never end.
    if (*FullName(destPath).lexically_relative(FullName(sourcePath)).begin() != "..")
        Fail("cannot copy a folder into itself", destPath, std::errc::invalid_argument);
    CreateDirectory(destPath);
    fs::copy(sourcePath, destPath, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

std::optional<Bytes> Read(const std::string& path) {
    if (!IsFile(path)) return std::nullopt;
    return ReadExisting(path);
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
    Bytes bytes = ReadExisting(path);
    bytes.erase(bytes.begin(), bytes.begin() + std::clamp<std::ptrdiff_t>(start, 0, std::ssize(bytes)));
    bytes.resize(length);
    return bytes;
}

void Write(const std::string& path, ByteView bytes) {
    if (!Files::Get().Replace(path, bytes)) Fail("cannot write", path);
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

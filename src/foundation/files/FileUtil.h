// Testing, listing, copying and deleting files and folders, through the Files in force like every other file
// of the game. What the system refuses throws std::filesystem::filesystem_error. The save and its pictures do
// not go through here.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/Bitmap.h"
#include "platform/storage/Files.h"

namespace LocalApplication::FileUtil {

// A file or a folder of a listing.
struct FileInfo {
    // Its full name.
    std::string path;
    Files::Kind kind = Files::Kind::Nothing;

    bool IsFile() const { return kind == Files::Kind::File; }
    bool IsFolder() const { return kind == Files::Kind::Folder; }
    auto operator<=>(const FileInfo&) const = default;
};
enum class Encoding { Ascii, Utf8 };

// These helpers are for the pictures and texts of the application's own folders, none of which comes near
// this: a PNG of a phone's screen takes a few MB. A longer file throws, and is not read at all; nor is one
// written that could not be read back. Whatever cannot be read at a name that is written is set aside first
// (DataFiles::Write).
inline constexpr std::size_t MostBytes = 16 << 20;

bool Exists(const std::string& path);
bool IsFile(const std::string& path);
bool IsDirectory(const std::string& path);
std::string GetParent(const std::string& path);
FileInfo GetParentInfo(const std::string& path);

// Each tells whether there was such a file or folder.
bool DeleteFile(const std::string& path);
bool DeleteAll(const std::string& path);
// The files directly in a folder; its folders stay.
bool DeleteAllFiles(const std::string& folder);
// True only when it had to be made.
bool CreateDirectory(const std::string& path);

// Sorted by name. In a pattern, * stands for any characters and ? for one.
std::vector<FileInfo> GetFileInfos(const std::string& folder, std::string_view pattern = "*");
// These two list folders too, and give nothing when the folder is missing.
std::optional<std::vector<FileInfo>> GetFileSystemInfos(const std::string& folder,
                                                        std::string_view pattern = "*");
std::optional<std::vector<std::string>> Glob(const std::string& folder, std::string_view pattern = "*");

// Never onto something that exists.
void Move(const std::string& src, const std::string& dest);
// A file as by CopyFile; a folder into the existing folder `dest`.
void Copy(const std::string& src, const std::string& dest);
// Onto an existing file or into an existing folder; otherwise it copies nothing and answers false.
bool CopyFile(const std::string& src, const std::string& dest, bool isOverWrite = true);
// Files that only the destination has stay.
void SyncDirectory(const std::string& sourcePath, const std::string& destPath);

// These give nothing for a missing file, and throw for one longer than MostBytes.
std::optional<Bytes> Read(const std::string& path);
std::optional<std::string> ReadAsString(const std::string& path, Encoding encoding);
inline std::optional<std::string> ReadAsAscii(const std::string& path) {
    return ReadAsString(path, Encoding::Ascii);
}
inline std::optional<std::string> ReadAsUtf8(const std::string& path) {
    return ReadAsString(path, Encoding::Utf8);
}
// Nothing for an empty file either; a damaged one gives 2 x 2 clear pixels.
std::optional<Bitmap> LoadPng(const std::string& path);
// Always `length` bytes: those beyond the file's end are 0.
Bytes ReadBytes(const std::string& path, int length, int start = 0);
void Write(const std::string& path, ByteView bytes);

// The application's own folders, as AppPath lays them out.
std::vector<FileInfo> GetPrivateQrFileInfo();
std::vector<FileInfo> GetExternalQrFileInfo();
std::vector<FileInfo> GetPhotoFileInfo();
bool CreateImageFileDirectory();
bool OriginalStickerExists();
bool DeleteOriginalSticker();
std::optional<Bitmap> LoadOriginalSticker();
bool CleanCacheDirectory();

}  // namespace LocalApplication::FileUtil

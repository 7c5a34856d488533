// The layout of the application's folders, and the asset paths of numbered pictures and scripts.
#pragma once

#include <string>
#include <string_view>

namespace LocalApplication::AppPath {

inline constexpr std::string_view SaveDataFileName = "Pondtrail.sav";
inline constexpr std::string_view SaveDataBackupFileName = "Pondtrail.sav.back";

std::string GetDataDirectory();
std::string GetCacheDirectory();
std::string GetImageDirectory();
std::string GetTmpImageDirectory();
std::string GetPrivateQrDirectory();
std::string GetExternalQrDirectory();
std::string GetPhotoDirectory();
std::string GetResourcesDirectory();

// True only when the folder had to be made.
bool CreatePrivateQrDirectory();
bool CreateExternalQrDirectory();
bool CreatePhotoDirectory();

std::string GetFilePath(const std::string& dirName, std::string_view fileName, bool doCreateDir = false);
// GetFilePath in each of the folders above.
std::string GetDataPath(std::string_view fileName, bool doCreateDir = false);
std::string GetCachePath(std::string_view fileName, bool doCreateDir = false);
std::string GetImagePath(std::string_view fileName, bool doCreateDir = false);
std::string GetPrivateQrPath(std::string_view fileName, bool doCreateDir = false);
std::string GetExternalQrPath(std::string_view fileName, bool doCreateDir = false);
std::string GetPhotoPath(std::string_view fileName, bool doCreateDir = false);
std::string GetResourcesPath(std::string_view fileName, bool doCreateDir = false);

std::string GetSaveDataFilePath(std::string_view fileName = SaveDataFileName);
std::string GetSaveDataBackupFilePath(std::string_view fileName = SaveDataBackupFileName);
// Makes the image folder.
std::string GetOriginalStickerPath();
// A PNG in the cache, under a name that was never given before.
std::string CreateTmpCacheImagePath(bool doCreateDir = false);

// As a relative URI, so blanks and the like are escaped. A root that is a folder ends in a slash.
std::string GetRelativePath(std::string_view root, std::string_view path);
std::string GetRelativePathFromResources(std::string_view path);
std::string GetRelativePathFromResourcesWithoutExt(std::string_view path);

// The folders, a line each, for a developer's screen.
std::string GetInfo();

std::string GetCharacterIconPath(int charId);
std::string GetBustUpPath(int charId);
std::string GetBgPath(int bgId);
std::string GetSkillButtonImagePath(int skillIconId);
std::string GetScriptName(int scriptId);
std::string GetScriptPath(std::string_view scriptName);
std::string GetScriptPath(int scriptId);

}  // namespace LocalApplication::AppPath

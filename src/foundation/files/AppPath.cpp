/*
 * Builds the paths under which the game keeps its data, images, cache and resources. Most
 * functions are layers over GetFilePath, which joins a folder and a name and can create the folder
 * first: GetPhotoPath asks GetPhotoDirectory, which goes through GetImagePath and GetDataPath down
 * to the application's data folder. The asset and script names at the end are relative and built
 * from padded ids, without that folder.
 */
#include "foundation/files/AppPath.h"

#include <array>
#include <filesystem>

#include "foundation/files/FileUtil.h"
#include "foundation/util/AssetPaths.h"
#include "foundation/util/Strings.h"
#include "platform/assets/Assets.h"
#include "platform/device/Application.h"
#include "platform/device/Dice.h"
#include "platform/net/Http.h"

namespace LocalApplication::AppPath {
namespace {

using Util::CombinePaths;
using Util::Zfill;

// A version 4 UUID, drawn from the game's dice so that a test that seeds them gets the same names.
std::string NewUniqueName() {
    std::array<std::uint8_t, 16> bytes;
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(Dice::Get().Range(0, 256));
    // The upper four bits become 0100, the version, so 0xab turns into 0x4b. The next line sets
    // the top two bits of byte 8 to 10, the variant, so 0xff turns into 0xbf.
    bytes[6] = (bytes[6] & 0x0f) | 0x40;
    bytes[8] = (bytes[8] & 0x3f) | 0x80;
    // The dashes go in from the right, because each insertion shifts what follows it; the 32
    // digits end up in groups of 8-4-4-4-12.
    return Util::ByteArrayToHexString(bytes).insert(20, "-").insert(16, "-").insert(12, "-").insert(8, "-");
}

}  // namespace

std::string GetDataDirectory() {
    return Application::Get().DataFolder();
}

std::string GetCacheDirectory() {
    return GetDataPath("cache");
}

std::string GetImageDirectory() {
    return GetDataPath("images");
}

std::string GetTmpImageDirectory() {
    return GetImagePath("tmp");
}

std::string GetPrivateQrDirectory() {
    return GetImagePath("qr/private");
}

std::string GetExternalQrDirectory() {
    return GetImagePath("qr/external");
}

std::string GetPhotoDirectory() {
    return GetImagePath("photo");
}

std::string GetResourcesDirectory() {
    // Lies in the asset folder, apart from the data folder that the other directories share.
    return CombinePaths(Assets::Get().Folder(), {"Resources"});
}

bool CreatePrivateQrDirectory() {
    return FileUtil::CreateDirectory(GetPrivateQrDirectory());
}

bool CreateExternalQrDirectory() {
    return FileUtil::CreateDirectory(GetExternalQrDirectory());
}

bool CreatePhotoDirectory() {
    return FileUtil::CreateDirectory(GetPhotoDirectory());
}

std::string GetFilePath(const std::string& dirName, std::string_view fileName, bool doCreateDir) {
    // The folder requested here is dirName alone, not one named within fileName. The path is
    // returned whether or not the creation succeeds.
    if (doCreateDir) FileUtil::CreateDirectory(dirName);
    return CombinePaths(dirName, {fileName});
}

std::string GetDataPath(std::string_view fileName, bool doCreateDir) {
    return GetFilePath(GetDataDirectory(), fileName, doCreateDir);
}

std::string GetCachePath(std::string_view fileName, bool doCreateDir) {
    return GetFilePath(GetCacheDirectory(), fileName, doCreateDir);
}

std::string GetImagePath(std::string_view fileName, bool doCreateDir) {
    return GetFilePath(GetImageDirectory(), fileName, doCreateDir);
}

std::string GetPrivateQrPath(std::string_view fileName, bool doCreateDir) {
    return GetFilePath(GetPrivateQrDirectory(), fileName, doCreateDir);
}

std::string GetExternalQrPath(std::string_view fileName, bool doCreateDir) {
    return GetFilePath(GetExternalQrDirectory(), fileName, doCreateDir);
}

std::string GetPhotoPath(std::string_view fileName, bool doCreateDir) {
    return GetFilePath(GetPhotoDirectory(), fileName, doCreateDir);
}

std::string GetResourcesPath(std::string_view fileName, bool doCreateDir) {
    return GetFilePath(GetResourcesDirectory(), fileName, doCreateDir);
}

std::string GetSaveDataFilePath(std::string_view fileName) {
    return GetDataPath(fileName);
}

std::string GetSaveDataBackupFilePath(std::string_view fileName) {
    return GetDataPath(fileName);
}

std::string GetOriginalStickerPath() {
    // Passing true means that merely asking for this path requests the creation of the image
    // folder.
    return GetImagePath("original_sticker.png", true);
}

// Draws a new name on each call, so the caller must keep the result to find the file again. The
// file itself is not created.
std::string CreateTmpCacheImagePath(bool doCreateDir) {
    return GetCachePath(NewUniqueName() + ".png", doCreateDir);
}

// The base is the parent of `root`, so the last folder of a root without a trailing slash stays in
// the result: from "/data/a", the path "/data/a/b.png" becomes "a/b.png". The comparison is purely
// textual and does not consult the disk.
std::string GetRelativePath(std::string_view root, std::string_view path) {
    using Path = std::filesystem::path;
    Path escaped;
    // Escaping part by part keeps the separators out of it. A path equal to the base yields ".",
    // which is skipped and leaves an empty result.
    for (const Path& part : Path(path).lexically_relative(Path(root).parent_path()))
        if (part != ".") escaped /= Http::Escape(part.string());
    return escaped;
}

std::string GetRelativePathFromResources(std::string_view path) {
    // The added slash makes the parent of the root the Resources folder itself, so the result
    // starts below it instead of with "Resources".
    return GetRelativePath(GetResourcesDirectory() + "/", path);
}

std::string GetRelativePathFromResourcesWithoutExt(std::string_view path) {
    // Only the last extension goes: "a.b.png" becomes "a.b".
    return GetRelativePathFromResources(std::filesystem::path(path).replace_extension().string());
}

std::string GetInfo() {
    return fmt::format(
        "DataFolder: {}\nResourcesDirectory: {}\nDataDirectory: {}\nCacheDirectory: {}\n"
        "ImageDirectory: {}\nTmpImageDirectory: {}\nSaveDataFilePath: {}\n",
        Application::Get().DataFolder(), GetResourcesDirectory(), GetDataDirectory(), GetCacheDirectory(),
        GetImageDirectory(), GetTmpImageDirectory(), GetSaveDataFilePath());
}

std::string GetCharacterIconPath(int charId) {
    // Ids below 1 fall back to 1, so 0 and -3 both give the icon of character 1.
    return "2d/image/char/icon/" + Zfill(std::max(charId, 1), 4);
}

std::string GetBustUpPath(int charId) {
    return "2d/image/char/bustup/" + Zfill(std::max(charId, 1), 4);
}

std::string GetBgPath(int bgId) {
    // Unlike the character ids, this one is not raised to 1, so 0 keeps a name of its own.
    return "2d/image/bg/" + Zfill(bgId, 3);
}

std::string GetSkillButtonImagePath(int skillIconId) {
    return "2d/image/system/ui_button_waza_" + Zfill(skillIconId, 3);
}

std::string GetScriptName(int scriptId) {
    return Zfill(scriptId, 4);
}

std::string GetScriptPath(std::string_view scriptName) {
    return fmt::format("scripts/{}", scriptName);
}

std::string GetScriptPath(int scriptId) {
    // Goes from id to name to path: 7 becomes "0007" and then "scripts/0007".
    return GetScriptPath(GetScriptName(scriptId));
}

}  // namespace LocalApplication::AppPath

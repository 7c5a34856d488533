#include "foundation/util/AssetPaths.h"

#include <filesystem>

#include "platform/assets/Assets.h"

namespace LocalApplication::Util {
namespace {

std::string WithExtension(std::string_view path, std::string_view extension) {
    return std::string(path).append(path.ends_with(extension) ? "" : extension);
}

}  // namespace

std::string CombinePaths(std::string_view first, const std::vector<std::string_view>& others) {
    std::filesystem::path joined = first;
    for (const std::string_view part : others)
        if (!part.empty()) joined /= part;
    return joined;
}

std::string CreateAssetPath(std::string_view path, std::string_view extension) {
    return CombinePaths(Assets::Get().Folder(), {WithExtension(path, extension)});
}

std::string CreatePngPathFromAssets(std::string_view path) {
    return CreateAssetPath(path, ".png");
}

std::string CreateAnmPathFromAssets(std::string_view path) {
    return CreateAssetPath(path, ".anm");
}

std::optional<Bytes> ReadBytesFromResource(std::string_view name, std::string_view extension) {
    return Assets::Get().ReadBytes(WithExtension(name, extension));
}

}  // namespace LocalApplication::Util

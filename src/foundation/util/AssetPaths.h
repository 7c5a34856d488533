// Joining paths, and finding the files that ship with the program. An extension is never appended twice.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Bytes.h"

namespace LocalApplication::Util {

// A rooted part replaces what came before it.
std::string CombinePaths(std::string_view first, const std::vector<std::string_view>& others);

// Full paths in the content folder.
std::string CreateAssetPath(std::string_view path, std::string_view extension);
std::string CreatePngPathFromAssets(std::string_view path);
std::string CreateAnmPathFromAssets(std::string_view path);

std::optional<Bytes> ReadBytesFromResource(std::string_view name, std::string_view extension);

}  // namespace LocalApplication::Util

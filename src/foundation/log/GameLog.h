// The game's own short forms: log calls that no filter holds back, and the paths of packaged files.
#pragma once

#include "foundation/text/StringExtensions.h"
#include "foundation/util/AssetPaths.h"
#include "platform/core/Journal.h"

namespace Util {

template <class T>
void p(const T& value) {
    Journal::Info("{}", value);
}

template <class... Values>
void pf(std::string_view format, const Values&... values) {
    p(LocalApplication::StringExtensions::Fmt(format, values...));
}

using LocalApplication::Util::CombinePaths;
using LocalApplication::Util::CreateAnmPathFromAssets;
using LocalApplication::Util::CreateAssetPath;
using LocalApplication::Util::CreatePngPathFromAssets;
using LocalApplication::Util::ReadBytesFromResource;

}  // namespace Util

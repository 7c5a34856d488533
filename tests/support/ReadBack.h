// Reading back, in a test, what the game wrote: through the Files in force, within the longest bound of any
// of the game's files.
#pragma once

#include <optional>
#include <string>

#include "platform/storage/Files.h"

inline std::optional<Bytes> ReadBack(const std::string& path, const Files& files = Files::Get()) {
    constexpr std::size_t Longest = std::size_t(1) << 30;
    return files.Read(path, Longest).Contents();
}

// Turns a version text into the single number by which the game compares versions.
#pragma once

#include <string>
#include <string_view>

namespace LocalApplication::Util {

// Keeps the digits and the points.
std::string TrimVersionString(std::string_view input);

// "1.8.9" gives 1.89, and "1.05" gives 1.5. An empty text stands for the running application's version.
// Throws std::invalid_argument for a text without digits, and std::out_of_range for a part beyond 32 bits.
float VersionStringToFloat(std::string_view versionString = {});

// The way back: 1.89 gives "1.8.9".
std::string VersionFloatToString(float version);

}  // namespace LocalApplication::Util

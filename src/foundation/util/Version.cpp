/*
 * Packs the parts of a version into one float, the first before the decimal point and the others
 * run together behind it, and unpacks such a float into three parts.
 */
#include "foundation/util/Version.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "platform/device/Application.h"

namespace LocalApplication::Util {

std::string TrimVersionString(std::string_view input) {
    std::string trimmed(input);
    std::erase_if(trimmed, [](char c) { return c != '.' && (c < '0' || c > '9'); });
    return trimmed;
}

float VersionStringToFloat(std::string_view versionString) {
    const std::string version =
        versionString.empty() ? Application::Get().Version() : std::string(versionString);
    if (version.empty()) return 0;

    std::istringstream parts(TrimVersionString(version));
    std::string joined;
    bool first = true;
    // Going through stoi drops leading zeros, so "05" adds "5". "1.8.9" is joined as "1.", "8" and
    // "9". Empty parts add nothing.
    for (std::string part; std::getline(parts, part, '.'); first = false)
        if (!part.empty()) joined += std::to_string(std::stoi(part)) + (first ? "." : "");

    float number = 0;
    // Text without digits leaves nothing joined, which from_chars reports as an error.
    if (std::from_chars(joined.data(), joined.data() + joined.size(), number).ec != std::errc{})
        throw std::invalid_argument("no version number in '" + version + "'");
    return number;
}

std::string VersionFloatToString(float version) {
    // Rounded, because a float holds 1.89 only approximately. 1890 then splits into 1, 8 and 9,
    // and the last digit is dropped.
    const long thousandths = std::lrint(version * 1000);
    return fmt::format("{}.{}.{}", thousandths / 1000, thousandths / 100 % 10, thousandths / 10 % 10);
}

}  // namespace LocalApplication::Util

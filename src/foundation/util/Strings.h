// Comparing, cutting, padding and converting text. Lengths count characters, not bytes.
#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>

#include "foundation/collections/Sequence.h"
#include "platform/core/Bytes.h"

namespace LocalApplication::Util {

using OptionalText = std::optional<std::string_view>;

inline bool Equals(OptionalText a, OptionalText b) {
    return a == b;
}
inline bool IsNullOrEmpty(OptionalText text) {
    return !text || text->empty();
}

// Pads the value's text on the left with zeros.
template <class T>
std::string Zfill(const T& n, int length) {
    return fmt::format("{:0>{}}", fmt::to_string(n), std::max(length, 0));
}

// The first and the last characters. A negative length throws std::out_of_range.
std::string TruncateLongString(std::string_view text, int maxLength);
std::string GetLast(std::string_view source, int tailLength);

// Bytes that are not UTF-8 become U+FFFD.
std::string Utf8ToString(ByteView bytes);
Bytes StringToUtf8(std::string_view text);
std::string ByteArrayToHexString(ByteView bytes);

struct CsvCell {
    int index;
    std::string cell;
    bool operator==(const CsvCell&) const = default;
};

// The pieces between the separators, empty ones too, without the white space around them.
Sequence<CsvCell> ParseOdsCellCsv(std::string text, std::string separator);

}  // namespace LocalApplication::Util

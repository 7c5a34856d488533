// Printing into a string: f fills placeholders, and n ends the line. Positions count characters.
#pragma once

#include "foundation/text/StringExtensions.h"

namespace StringBuilderExtensions {

using LocalApplication::StringExtensions::IsNullOrEmpty;

template <class T>
void p(std::string& sb, const T& value) {
    sb += fmt::to_string(value);
}

template <class... Values>
void pf(std::string& sb, std::string_view format, const Values&... values) {
    sb += LocalApplication::StringExtensions::Fmt(format, values...);
}

template <class T = std::string_view>
void pn(std::string& sb, const T& value = "") {
    p(sb, value);
    sb += '\n';
}

template <class... Values>
void pfn(std::string& sb, std::string_view format, const Values&... values) {
    pf(sb, format, values...);
    sb += '\n';
}

// -1 when it is not found. An empty value or a negative start throws std::out_of_range.
int IndexOf(std::string_view sb, std::string_view value, int startIndex = 0, bool ignoreCase = false);
// To the end, unless a length is given. Throws std::out_of_range when the part is not inside the text.
std::string Substring(std::string_view sb, int pos, std::optional<int> length = {});

}  // namespace StringBuilderExtensions

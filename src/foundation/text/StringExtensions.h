// Filling numbered placeholders, and making line breaks uniform.
#pragma once

#include "foundation/util/Strings.h"

namespace LocalApplication::StringExtensions {

inline bool IsNullOrEmpty(Util::OptionalText text) {
    return Util::IsNullOrEmpty(text);
}

// Replaces {index,width:format}, where width and format may be left out; {{ and }} are plain braces. A
// negative width aligns to the left. A number's format is D, X, F or N with a count of digits, or zeros as in
// "00.0". Throws std::invalid_argument for a malformed placeholder, or one that has no value.
std::string FmtList(std::string_view format, fmt::format_args values);

template <class... Values>
std::string Fmt(std::string_view format, const Values&... values) {
    return FmtList(format, fmt::make_format_args(values...));
}

// Every CR LF, lone CR and lone LF becomes `newLine`.
std::string NormalizeNewline(std::string_view text, std::string_view newLine = "\n");

}  // namespace LocalApplication::StringExtensions

#include "foundation/text/StringBuilderExtensions.h"

#include <algorithm>
#include <cwctype>
#include <stdexcept>

#include "platform/core/Utf8.h"

namespace StringBuilderExtensions {

int IndexOf(std::string_view sb, std::string_view value, int startIndex, bool ignoreCase) {
    const std::u32string text = Utf8::Decode(sb), wanted = Utf8::Decode(value);
    if (startIndex > std::ssize(text) - std::ssize(wanted)) return -1;
    if (wanted.empty() || startIndex < 0)
        throw std::out_of_range("nothing to search for, or a negative start");

    const auto found = std::search(
        text.begin() + startIndex, text.end(), wanted.begin(), wanted.end(),
        [=](char32_t a, char32_t b) { return ignoreCase ? std::towlower(a) == std::towlower(b) : a == b; });
    return found == text.end() ? -1 : static_cast<int>(found - text.begin());
}

std::string Substring(std::string_view sb, int pos, std::optional<int> length) {
    const std::u32string text = Utf8::Decode(sb);
    const auto left = std::ssize(text) - pos;
    if (pos < 0 || left < 0 || (length && (*length < 0 || *length > left)))
        throw std::out_of_range("that part is not inside the text");
    return Utf8::Encode(text.substr(pos, length ? *length : left));
}

}  // namespace StringBuilderExtensions

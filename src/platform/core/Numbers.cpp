/*
 * Trims the blanks and lets from_chars read the rest, which has to use up the whole text and fit
 * an int.
 */
#include "platform/core/Numbers.h"

#include <charconv>

std::optional<int> ParseInt(std::string_view text) {
    constexpr auto Blanks = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(Blanks);
    if (first == text.npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(Blanks) + 1 - first);
    // from_chars accepts no plus; "+-5" keeps its own and so fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    int value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

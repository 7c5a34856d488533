#include "foundation/text/StringExtensions.h"

#include <cctype>
#include <charconv>
#include <stdexcept>

#include "platform/core/Utf8.h"

namespace LocalApplication::StringExtensions {
namespace {

using Value = fmt::format_args::format_arg;

[[noreturn]] void Malformed(std::string_view text) {
    throw std::invalid_argument(fmt::format("bad placeholder at '{}'", text));
}

int ParseInt(std::string_view text) {
    int number = 0;
    const char* const end = text.data() + text.size();
    if (const auto result = std::from_chars(text.data(), end, number);
        result.ec != std::errc{} || result.ptr != end)
        Malformed(text);
    return number;
}

// Cuts the text at the separator, and gives what followed it.
std::string_view SplitOff(std::string_view& text, char separator) {
    const std::size_t at = text.find(separator);
    if (at == text.npos) return "";
    const std::string_view tail = text.substr(at + 1);
    text = text.substr(0, at);
    return tail;
}

std::string Fixed(double number, int wholeDigits, int decimals) {
    const int width = wholeDigits + (decimals > 0 ? decimals + 1 : 0) + (number < 0 ? 1 : 0);
    return fmt::format("{:0{}.{}f}", number, width, decimals);
}

// Built up rather than inserted into, which GCC 12 misreads as an overlapping copy.
std::string Grouped(std::string_view number) {
    const std::size_t firstDigit = number.starts_with('-') ? 1 : 0;
    const std::size_t point = std::min(number.find('.'), number.size());
    std::string grouped(number.substr(0, firstDigit));
    for (std::size_t at = firstDigit; at < point; ++at) {
        if (at > firstDigit && (point - at) % 3 == 0) grouped += ',';
        grouped += number[at];
    }
    return grouped.append(number.substr(point));
}

template <class Number>
std::string FormatNumber(Number number, std::string_view format) {
    const auto real = static_cast<double>(number);
    if (format.find_first_not_of("0.") == format.npos) {
        const std::string_view decimals = SplitOff(format, '.');
        return Fixed(real, std::ssize(format), std::ssize(decimals));
    }
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(format.front())));
    const auto digits = format.size() > 1 ? std::optional(ParseInt(format.substr(1))) : std::nullopt;
    if (kind == 'F') return Fixed(real, 1, digits.value_or(2));
    if (kind == 'N') return Grouped(Fixed(real, 1, digits.value_or(2)));
    if constexpr (std::is_integral_v<Number>) {
        const int width = digits.value_or(1);
        if (kind == 'D') return fmt::format("{:0{}}", number, width + (real < 0 ? 1 : 0));
        const auto bits = static_cast<std::make_unsigned_t<Number>>(number);
        if (kind == 'X')
            return fmt::format(fmt::runtime(format[0] == 'x' ? "{:0{}x}" : "{:0{}X}"), bits, width);
    }
    Malformed(format);
}

std::string TextOf(const Value& value, std::string_view format) {
    return fmt::visit_format_arg(
        [&]<class T>(T plain) {
            if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
                if (!format.empty()) return FormatNumber(plain, format);
            return fmt::vformat("{}", {&value, 1});
        },
        value);
}

std::string Fill(std::string_view placeholder, fmt::format_args values) {
    const std::string_view format = SplitOff(placeholder, ':');
    std::string_view alignment = SplitOff(placeholder, ',');
    while (alignment.starts_with(' ')) alignment.remove_prefix(1);

    const int index = ParseInt(placeholder);
    if (index < 0 || !values.get(index)) Malformed(placeholder);
    const std::string text = TextOf(values.get(index), format);

    const std::ptrdiff_t width = alignment.empty() ? 0 : ParseInt(alignment);
    const std::string padding(std::max<std::ptrdiff_t>(std::abs(width) - std::ssize(Utf8::Decode(text)), 0),
                              ' ');
    return width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string FmtList(std::string_view format, fmt::format_args values) {
    std::string filled;
    while (!format.empty()) {
        std::size_t used = 1;
        if (format.starts_with("{{") || format.starts_with("}}")) {
            filled += format.front();
            used = 2;
        } else if (format.front() == '{') {
            const std::size_t close = format.find('}');
            if (close == format.npos) Malformed(format);
            filled += Fill(format.substr(1, close - 1), values);
            used = close + 1;
        } else {
            filled += format.front();
        }
        format.remove_prefix(used);
    }
    return filled;
}

std::string NormalizeNewline(std::string_view text, std::string_view newLine) {
    std::string normal;
    for (; !text.empty(); text.remove_prefix(text.starts_with("\r\n") ? 2 : 1))
        normal += text.front() == '\r' || text.front() == '\n' ? newLine : text.substr(0, 1);
    return normal;
}

}  // namespace LocalApplication::StringExtensions

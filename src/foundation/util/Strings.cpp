/*
 * Text is decoded into code points before it is cut or trimmed and encoded again afterwards, so
 * that no character of several bytes is split.
 */
#include "foundation/util/Strings.h"

#include <stdexcept>

#include "platform/core/Utf8.h"

namespace LocalApplication::Util {
namespace {

std::size_t CheckedLength(int length) {
    // Checked before the conversion to an unsigned type, which would turn -1 into a huge length.
    if (length < 0) throw std::out_of_range("a length of text cannot be negative");
    return length;
}

std::string Trimmed(std::string_view text) {
    constexpr std::u32string_view Blanks = U" \t\n\v\f\r\u00a0\u3000";
    std::u32string characters = Utf8::Decode(text);
    // When there are only blanks the search gives npos, and npos + 1 wraps to 0, so everything is
    // erased.
    characters.erase(characters.find_last_not_of(Blanks) + 1);
    characters.erase(0, characters.find_first_not_of(Blanks));
    return Utf8::Encode(characters);
}

}  // namespace

std::string TruncateLongString(std::string_view text, int maxLength) {
    return Utf8::Encode(Utf8::Decode(text).substr(0, CheckedLength(maxLength)));
}

std::string GetLast(std::string_view source, int tailLength) {
    const std::u32string characters = Utf8::Decode(source);
    // A tail longer than the text is cut to its length, or the subtraction below would wrap.
    const std::size_t kept = std::min(CheckedLength(tailLength), characters.size());
    return Utf8::Encode(characters.substr(characters.size() - kept));
}

std::string Utf8ToString(ByteView bytes) {
    return Utf8::Encode(Utf8::Decode(AsText(bytes)));
}

Bytes StringToUtf8(std::string_view text) {
    return {text.begin(), text.end()};
}

std::string ByteArrayToHexString(ByteView bytes) {
    // Two digits per byte keep the result unambiguous: 10 and 255 give "0aff".
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

Sequence<CsvCell> ParseOdsCellCsv(std::string text, std::string separator) {
    return Sequence<CsvCell>([=, index = 0, start = std::size_t{0}]() mutable -> std::optional<CsvCell> {
        // The start becomes npos once the last piece is out. "a,,b" gives "a", an empty piece and
        // "b"; an empty separator gives the whole text as one piece.
        if (start == text.npos) return std::nullopt;
        const std::size_t end = separator.empty() ? text.npos : text.find(separator, start);
        CsvCell piece{index++, Trimmed(text.substr(start, end - start))};
        start = end == text.npos ? end : end + separator.size();
        return piece;
    });
}

}  // namespace LocalApplication::Util

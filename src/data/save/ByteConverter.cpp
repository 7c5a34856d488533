/*
 * Turns whole numbers, fixed-point numbers, dates and texts into bytes and back. The ByteConverter
 * functions work at a position that the caller gives; ByteWriter grows its buffer and fills the
 * new end through them, while ByteReader moves its position through Raw. Stored values carry no
 * mark of their kind, so a reader must ask for the same kinds and widths in the order in which
 * they were written.
 */
#include "data/save/ByteConverter.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/master/Define.h"
#include "foundation/text/ByteCut.h"
#include "platform/core/Utf8.h"

namespace {

constexpr float FixedScale = 10000;

template <class Span>
Span Slice(Span buffer, std::size_t pos, std::size_t count) {
    // The count is compared with the bytes left, because pos + count could wrap round for a huge
    // count and pass.
    if (pos > buffer.size() || count > buffer.size() - pos)
        throw FormatError(fmt::format("{} bytes at {} lie beyond the end at {}", count, pos, buffer.size()));
    return buffer.subspan(pos, count);
}

// A damaged character becomes U+FFFD, which takes three bytes, so the result can be longer than
// the bytes read.
std::string ValidText(ByteView bytes) {
    return Utf8::Encode(Utf8::Decode(AsText(bytes)));
}

}  // namespace

namespace ByteConverter {

int ConnectWriteL(std::int64_t src, Buffer buffer, std::size_t pos, int writeByte) {
    const Buffer field = Slice(buffer, pos, std::max(writeByte, 0));
    // Fills the field from its last byte back, so 258 in two bytes becomes 1, 2. Higher bytes that
    // find no room are dropped.
    for (auto byte = field.rbegin(); byte != field.rend(); ++byte, src >>= 8)
        *byte = static_cast<std::uint8_t>(src);
    return writeByte;
}

int ConnectWrite(int src, Buffer buffer, std::size_t pos, int writeByte) {
    return ConnectWriteL(src, buffer, pos, writeByte);
}

std::int64_t ConnectReadL(ByteView buffer, std::size_t pos, int readByte) {
    std::uint64_t value = 0;
    for (const std::uint8_t byte : Slice(buffer, pos, std::max(readByte, 0))) value = value << 8 | byte;
    return static_cast<std::int64_t>(value);
}

int ConnectRead(ByteView buffer, std::size_t pos, int readByte) {
    return static_cast<int>(ConnectReadL(buffer, pos, readByte));
}

int ConnectWriteString(std::string_view str, Buffer buffer, std::size_t pos, int limit) {
    // A character that does not fit is left out whole, so that what is read back is written back alike.
    str = LocalApplication::StringExtensions::CutToBytes(str, std::max(TextRoom(limit), 0));
    // Measured after the cut. It has to fit into two bytes, so no limit may exceed the default.
    const int length = static_cast<int>(str.size());
    ConnectWrite(length, buffer, pos, LengthBytes);
    std::ranges::copy(AsBytes(str), Slice(buffer, pos + LengthBytes, length).begin());
    return length + LengthBytes;
}

std::string ConnectReadString(ByteView buffer, std::size_t pos, int maxLength) {
    const int length = ConnectRead(buffer, pos, LengthBytes);
    if (length == 0 || length > maxLength) return {};
    const ByteView text = Slice(buffer, pos + LengthBytes, length);
    lastReadStringLength = length;
    return ValidText(text);
}

std::string ConnectReadStringRt(ByteView buffer, std::size_t pos) {
    const std::size_t end = AsText(buffer).find('\n', pos);
    if (end == std::string_view::npos) throw FormatError("the line has no end");
    // Counts the line feed too, so that pos plus this length is where the next line starts.
    lastReadStringLength = static_cast<int>(end - pos + 1);
    return ValidText(buffer.subspan(pos, end - pos));
}

}  // namespace ByteConverter

void ByteWriter::Int(int value) {
    Zeros(Define::INT);
    ByteConverter::ConnectWrite(value, bytes, bytes.size() - Define::INT, Define::INT);
}

void ByteWriter::Fixed(float value) {
    // The product is taken in single precision, and a tie goes to the even number.
    const double scaled = std::nearbyint(static_cast<double>(value * FixedScale));
    // Written as a negation so that NaN, which fails both comparisons, is refused as well.
    if (!(scaled >= std::numeric_limits<int>::min() && scaled <= std::numeric_limits<int>::max()))
        throw FormatError(fmt::format("{} overflows a fixed-point number", value));
    Int(static_cast<int>(scaled));
}

void ByteWriter::Date(DateTime date) {
    const DateTime::Fields f = date.Split();
    for (const int field :
         {Define::DAYTIME_COUNT, f.year, f.month, f.day, f.hour, f.minute, f.second, f.millisecond})
        Int(field);
}

void ByteWriter::Text(std::string_view text, int width) {
    // The zeros remain as padding: "abc" in a width of 8 is stored as 0, 3, the three letters and
    // three zeros.
    Zeros(width);
    ByteConverter::ConnectWriteString(text, bytes, bytes.size() - width, width);
}

int ByteReader::Int() {
    return ByteConverter::ConnectRead(Raw(Define::INT), 0, Define::INT);
}

std::size_t ByteReader::Count(std::size_t elementSize) {
    const int count = Int();
    // With 20 bytes left and elements of 8, a count of 2 passes and 3 does not. elementSize must
    // not be 0.
    if (count < 0 || static_cast<std::size_t>(count) > (bytes.size() - pos) / elementSize)
        throw FormatError(fmt::format("a list of {} does not fit at {}", count, pos));
    return count;
}

std::size_t ByteReader::SlotCount(int slots) {
    const int count = Int();
    if (count > slots)
        throw FormatError(fmt::format("a list of {} does not fit into {} slots", count, slots));
    return std::max(count, 0);
}

float ByteReader::Fixed() {
    return static_cast<float>(Int()) / FixedScale;
}

DateTime ByteReader::Date() {
    Raw(Define::INT);
    // Braces evaluate their items from left to right, which is what puts each number into its own
    // field.
    const DateTime::Fields fields{Int(), Int(), Int(), Int(), Int(), Int(), Int()};
    const std::optional<DateTime> date = DateTime::FromFields(fields);
    if (!date) throw FormatError(fmt::format("the date that ends at {} does not exist", pos));
    return *date;
}

std::string ByteReader::Text(int width) {
    const std::size_t slot = pos;
    // Takes the whole slot, so that the next value is found however short the text is.
    Raw(width);
    return ByteConverter::ConnectReadString(bytes, slot, width);
}

ByteView ByteReader::Raw(std::size_t count) {
    const ByteView raw = Slice(bytes, pos, count);
    // Moves only once Slice has accepted the range, so a failed read leaves the position as it
    // was.
    pos += count;
    return raw;
}

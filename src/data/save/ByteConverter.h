// The encodings that the game's binary files are made of. Everything is big-endian, and every access is
// checked against the buffer's bounds.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/Bytes.h"
#include "platform/core/DateTime.h"

// Bytes that are not what their format says, or a value that the format cannot hold.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace ByteConverter {

using Buffer = std::span<std::uint8_t>;

// The length in bytes of the last text that was read.
inline int lastReadStringLength = 0;

// A string slot of `width` bytes starts with the text's length in two bytes, and holds the rest of the text.
inline constexpr int LengthBytes = 2;
constexpr int TextRoom(int width) {
    return width - LengthBytes;
}

// The low `writeByte` bytes of `src`. Returns `writeByte`.
int ConnectWriteL(std::int64_t src, Buffer buffer, std::size_t pos, int writeByte);
int ConnectWrite(int src, Buffer buffer, std::size_t pos, int writeByte);
// Only a field of the result's full width can be negative.
std::int64_t ConnectReadL(ByteView buffer, std::size_t pos, int readByte);
int ConnectRead(ByteView buffer, std::size_t pos, int readByte);

// A two-byte length and the text, cut between two characters so that both fit into `limit`. Returns the
// bytes used.
int ConnectWriteString(std::string_view str, Buffer buffer, std::size_t pos, int limit = 0xFFFF + 2);
// Empty when the stored length is above `maxLength`. A character that was cut reads as U+FFFD.
std::string ConnectReadString(ByteView buffer, std::size_t pos, int maxLength);
// The text up to the next line feed.
std::string ConnectReadStringRt(ByteView buffer, std::size_t pos);

}  // namespace ByteConverter

// Appends one value after another.
class ByteWriter {
public:
    void Int(int value);
    void Count(std::size_t count) { Int(static_cast<int>(count)); }
    void Bool(bool value) { bytes.push_back(value ? 1 : 0); }
    // In ten-thousandths.
    void Fixed(float value);
    void Date(DateTime date);
    void Text(std::string_view text, int width);
    void Raw(ByteView raw) { bytes.insert(bytes.end(), raw.begin(), raw.end()); }
    void Zeros(std::size_t count) { bytes.resize(bytes.size() + count); }

    Bytes Finish() { return std::move(bytes); }

private:
    Bytes bytes;
};

// Takes one value after another.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : bytes(bytes) {}

    int Int();
    // The length of a list, which has to fit into the bytes that are left.
    std::size_t Count(std::size_t elementSize);
    // The length of a list in a fixed number of slots, which take their room whatever it holds. A count of 0
    // or less is an empty list.
    std::size_t SlotCount(int slots);
    bool Bool() { return Raw(1)[0] != 0; }
    float Fixed();
    DateTime Date();
    std::string Text(int width);
    ByteView Raw(std::size_t count);
    // How many bytes were taken so far.
    std::size_t Position() const { return pos; }

private:
    ByteView bytes;
    std::size_t pos = 0;
};

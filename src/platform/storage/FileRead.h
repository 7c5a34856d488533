// What reading a file whole within a bound found. Every reader of the player's files goes by it, so that none
// of them reads past its bound, or takes a file that cannot be read for a missing one.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/Bytes.h"

struct FileRead {
    enum class Outcome {
        Read,
        Missing,
        // Anything but a plain file, such as a folder or a pipe, or a file that this program may not read.
        Unreadable,
        // Longer than the bound: none of it is read.
        TooLong,
    };

    Outcome outcome = Outcome::Missing;
    // The whole file, when it was read.
    Bytes bytes;
    // The length of a plain file, also of one too long to be read.
    std::uintmax_t length = 0;

    explicit operator bool() const { return outcome == Outcome::Read; }
    bool Missing() const { return outcome == Outcome::Missing; }
    bool Unreadable() const { return outcome == Outcome::Unreadable; }
    bool TooLong() const { return outcome == Outcome::TooLong; }
    // The bytes, for a reader to whom every failure is the same.
    std::optional<Bytes> Contents() && { return *this ? std::optional(std::move(bytes)) : std::nullopt; }
};

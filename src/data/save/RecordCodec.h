// Turns any stored record into its bytes and back, by its list of fields. Both ways throw FormatError.
#pragma once

#include <type_traits>

#include "data/save/ByteConverter.h"
#include "data/save/RecordFields.h"

namespace RecordCodec {

// A std::string has a value_type too but is no vector, and a type without one, such as int, just
// fails the test instead of stopping the compile.
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

// Must equal the bytes that Write spends on one element, because the spare slots of a list are
// written and skipped by this size.
template <class T>
constexpr std::size_t ElementSize() {
    if constexpr (StoredRecord<T>)
        return T::UseByte();
    else
        return std::same_as<T, bool> ? Define::BOOL : Define::INT;
}

// The save record's version is its first field, so a reader knows it before the first field that depends on
// it.
template <class Record>
bool Holds(const Record& record, const RecordField& field) {
    // Only the save record carries a version, so `since` has no effect in any other. A save of
    // version 1.2 has the fields since 1.2 but not those since 1.21.
    if constexpr (std::same_as<Record, SaveDataFormat>) return record.version >= field.since;
    return true;
}

// With 3 of 8 slots used, 5 are left. The check comes before the subtraction, which is unsigned
// and would wrap round to a huge count.
inline std::size_t SpareSlots(std::size_t used, int room) {
    if (room == 0) return 0;
    if (used > static_cast<std::size_t>(room)) throw FormatError("a list is longer than its slots");
    return room - used;
}

template <class T>
void Write(ByteWriter& out, const T& value, [[maybe_unused]] int room = 0) {
    // Has to be tested before the integers, since std::integral holds for bool too.
    if constexpr (std::same_as<T, bool>) {
        out.Bool(value);
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
        out.Int(static_cast<int>(value));
    } else if constexpr (std::same_as<T, float>) {
        out.Fixed(value);
    } else if constexpr (std::same_as<T, DateTime>) {
        out.Date(value);
    } else if constexpr (std::same_as<T, std::string>) {
        out.Text(value, room);
    } else if constexpr (List<T>) {
        using Element = typename T::value_type;
        out.Count(value.size());
        for (const Element& element : value) Write(out, element);
        out.Zeros(SpareSlots(value.size(), room) * ElementSize<Element>());
    } else {
        ForEachField(value, [&](const RecordField& field, const auto& member) {
            if (Holds(value, field)) Write(out, member, field.room);
        });
    }
}

// A list is appended to.
template <class T>
void Read(ByteReader& in, T& value, [[maybe_unused]] int room = 0) {
    if constexpr (std::same_as<T, bool>) {
        value = in.Bool();
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
        value = static_cast<T>(in.Int());
    } else if constexpr (std::same_as<T, float>) {
        value = in.Fixed();
    } else if constexpr (std::same_as<T, DateTime>) {
        value = in.Date();
    } else if constexpr (std::same_as<T, std::string>) {
        value = in.Text(room);
    } else if constexpr (List<T>) {
        using Element = typename T::value_type;
        const std::size_t count = room > 0 ? in.SlotCount(room) : in.Count(ElementSize<Element>());
        for (std::size_t i = 0; i < count; ++i) {
            Element element{};
            RecordCodec::Read(in, element);
            value.push_back(std::move(element));
        }
        // Passes over the unused slots, so that the next field is read from its own place.
        in.Raw(SpareSlots(count, room) * ElementSize<Element>());
    } else {
        ForEachField(value, [&](const RecordField& field, auto& member) {
            // In a save record the first visit has already stored the file's version, so this test
            // goes by the file. A field that the file lacks keeps the value it had.
            if (Holds(value, field)) RecordCodec::Read(in, member, field.room);
        });
    }
}

}  // namespace RecordCodec

template <class Record>
Bytes ConvertBinary(const Record& record) {
    ByteWriter out;
    RecordCodec::Write(out, record);
    return out.Finish();
}

// Answers how many of the bytes the record took.
template <class Record>
std::size_t ConvertBinary(Record& record, ByteView bytes) {
    // Bytes left behind the record are no error here; the position tells the caller where they
    // begin.
    ByteReader in(bytes);
    RecordCodec::Read(in, record);
    return in.Position();
}

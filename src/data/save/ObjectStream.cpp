#include "data/save/ObjectStream.h"

#include <fmt/core.h>

#include <bit>

#include "data/save/ByteConverter.h"

namespace {

enum class Tag : std::uint8_t {
    Header = 0,
    InstanceOfKnownClass = 1,
    InstanceOfSystemClass = 4,
    InstanceOfLibraryClass = 5,
    String = 6,
    GeneralArray = 7,
    TypedPrimitive = 8,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    ShortNullRun = 13,
    LongNullRun = 14,
    PrimitiveArray = 15,
    ObjectArray = 16,
    StringArray = 17,
};

enum class TypeKind : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    LibraryClass,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

enum Primitive : std::uint8_t {
    NotPrimitive = 0,
    Boolean = 1,
    UInt8 = 2,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    Int8 = 10,
    Single = 11,
    Duration = 12,
    Date = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

// A real save nests two records deep.
constexpr int MaxDepth = 32;

// The values that a stream keeps: members, elements, names and objects. A save of months of play keeps some
// ten thousand, and a record that fills the longest save file that is read about a million. Each value takes
// at least a byte of the stream, and 16 to 80 bytes of memory.
constexpr std::size_t MostValues = 1 << 21;

// The bytes that an element of an array of the primitive type takes. An unknown type fails at its first.
std::size_t WidthOf(std::uint8_t type) {
    switch (type) {
        case Int16:
        case UInt16: return 2;
        case Int32:
        case UInt32:
        case Single: return 4;
        case Int64:
        case UInt64:
        case Double:
        case Duration:
        case Date: return 8;
        default: return 1;
    }
}

// Ticks of 100 ns since the earliest date. The top two bits hold the date's kind.
DateTime DateOf(std::uint64_t stored) {
    const auto milliseconds = static_cast<std::int64_t>((stored << 2 >> 2) / 10'000);
    const DateTime date = DateTime::FromMilliseconds(milliseconds);
    if (date.Milliseconds() != milliseconds) throw FormatError("a date lies beyond the calendar");
    return date;
}

}  // namespace

class ObjectStream::Parser {
public:
    Parser(ByteView bytes, ObjectStream& stream) : rest(bytes), stream(stream) {}

    void Run() {
        if (NextTag() != Tag::Header) throw FormatError("this is no object stream");
        stream.root = {Int()};
        Int();
        if (Int() != 1 || Int() != 0) throw FormatError("the stream's version is unknown");
        for (Tag tag = NextTag(); tag != Tag::End; tag = NextTag()) ReadRecord(tag, 0);
    }

private:
    ByteView Raw(std::size_t count) {
        if (count > rest.size()) throw FormatError("the stream ends early");
        const ByteView raw = rest.first(count);
        rest = rest.subspan(count);
        return raw;
    }

    // Room for `count` more values of at least `width` bytes each. A length that claims more than the bytes
    // left can hold, or than any save keeps, is damage before anything is built.
    void Claim(std::size_t count, std::size_t width = 1) {
        if (count > rest.size() / width) throw FormatError("a length claims more than the stream holds");
        Keep(count);
    }

    void Keep(std::size_t count) {
        if (count > valuesLeft) throw FormatError("the stream holds more values than any save");
        valuesLeft -= count;
    }

    template <class T>
    T Number() {
        std::uint64_t value = 0;
        const ByteView bytes = Raw(sizeof(T));
        for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) value = value << 8 | *byte;
        return static_cast<T>(value);
    }

    std::uint8_t Byte() { return Number<std::uint8_t>(); }
    int Int() { return Number<std::int32_t>(); }

    int Length() {
        const int length = Int();
        if (length < 0) throw FormatError("a length is negative");
        return length;
    }

    // Its length comes first, seven bits to a byte.
    std::string_view Text() {
        std::size_t length = 0;
        for (int shift = 0; shift <= 28; shift += 7) {
            const std::uint8_t part = Byte();
            length |= static_cast<std::size_t>(part & 0x7F) << shift;
            if (part < 0x80) return AsText(Raw(length));
        }
        throw FormatError("a text's length has no end");
    }

    // Libraries may be named before any record, and are of no interest.
    Tag NextTag() {
        Tag tag{Byte()};
        for (; tag == Tag::Library; tag = Tag{Byte()}) {
            Int();
            Text();
        }
        return tag;
    }

    Value ReadPrimitive(std::uint8_t type) {
        switch (type) {
            case Boolean:
            case UInt8: return std::int64_t{Byte()};
            case Int8: return std::int64_t{Number<std::int8_t>()};
            case Int16: return std::int64_t{Number<std::int16_t>()};
            case UInt16: return std::int64_t{Number<std::uint16_t>()};
            case Int32: return std::int64_t{Int()};
            case UInt32: return std::int64_t{Number<std::uint32_t>()};
            case Int64:
            case UInt64:
            case Duration: return Number<std::int64_t>();
            case Single: return double{std::bit_cast<float>(Number<std::uint32_t>())};
            case Double: return std::bit_cast<double>(Number<std::uint64_t>());
            case Date: return DateOf(Number<std::uint64_t>());
            default: throw FormatError(fmt::format("no save holds a primitive of type {}", type));
        }
    }

    // Reads what follows a type's kind. Returns the primitive type, if it is one.
    std::uint8_t ReadType(TypeKind kind) {
        switch (kind) {
            case TypeKind::Primitive: return Byte();
            case TypeKind::PrimitiveArray: Byte(); break;
            case TypeKind::SystemClass: Text(); break;
            case TypeKind::LibraryClass:
                Text();
                Int();
                break;
            case TypeKind::String:
            case TypeKind::Object:
            case TypeKind::ObjectArray:
            case TypeKind::StringArray: break;
            default: throw FormatError("a type is of no known kind");
        }
        return NotPrimitive;
    }

    Value ReadRecord(Tag tag, int depth) {
        if (depth > MaxDepth) throw FormatError("the records nest too deeply");
        if (tag == Tag::Null) return Null{};
        if (tag == Tag::TypedPrimitive) return ReadPrimitive(Byte());

        const int id = Int();
        if (tag == Tag::Reference) return Reference{id};
        Keep(1);
        if (!stream.objects.emplace(id, ReadObject(tag, id, depth + 1)).second)
            throw FormatError(fmt::format("two objects have the id {}", id));
        return Reference{id};
    }

    Object ReadObject(Tag tag, int id, int depth) {
        switch (tag) {
            case Tag::String: return Text();
            case Tag::InstanceOfKnownClass: return ReadInstance(KnownClass(Int()), depth);
            case Tag::InstanceOfSystemClass:
            case Tag::InstanceOfLibraryClass: return ReadInstance(classes[id] = ReadClass(tag), depth);
            case Tag::ObjectArray:
            case Tag::StringArray: return ReadArray(Length(), NotPrimitive, depth);
            case Tag::PrimitiveArray: {
                const int length = Length();
                return ReadArray(length, Byte(), depth);
            }
            case Tag::GeneralArray: return ReadGeneralArray(depth);
            default:
                throw FormatError(fmt::format("no save holds a record of type {}", static_cast<int>(tag)));
        }
    }

    std::shared_ptr<const Class> KnownClass(int id) const {
        const auto found = classes.find(id);
        if (found == classes.end()) throw FormatError("an object's class was never described");
        return found->second;
    }

    std::shared_ptr<const Class> ReadClass(Tag tag) {
        Class type{.name = Text()};
        // Each member has a name and a kind.
        const int members = Length();
        Claim(members, 2);
        for (int left = members; left > 0; --left) type.memberNames.push_back(Text());
        for (const std::uint8_t kind : Raw(type.memberNames.size()))
            type.memberTypes.push_back(ReadType(TypeKind{kind}));
        if (tag == Tag::InstanceOfLibraryClass) Int();
        return std::make_shared<const Class>(std::move(type));
    }

    Instance ReadInstance(std::shared_ptr<const Class> type, int depth) {
        Instance instance{.type = type};
        Claim(type->memberTypes.size());
        for (const std::uint8_t member : type->memberTypes)
            instance.members.push_back(member == NotPrimitive ? ReadRecord(NextTag(), depth)
                                                              : ReadPrimitive(member));
        return instance;
    }

    Object ReadGeneralArray(int depth) {
        constexpr std::uint8_t FirstShapeWithOffsets = 3;
        if (Byte() >= FirstShapeWithOffsets || Int() != 1) throw FormatError("an array is not a plain row");
        const int length = Length();
        return ReadArray(length, ReadType(TypeKind{Byte()}), depth);
    }

    Object ReadArray(int length, std::uint8_t type, int depth) {
        if (type == UInt8) return Raw(length);

        // An array of objects may hold long runs of empty slots, which take a few bytes and keep nothing, so
        // only what it does hold is counted.
        if (type != NotPrimitive) Claim(length, WidthOf(type));
        Array array{.length = length};
        for (int at = 0; at < length;) {
            if (type != NotPrimitive) {
                array.items.emplace_back(at++, ReadPrimitive(type));
                continue;
            }
            const Tag tag = NextTag();
            if (tag != Tag::ShortNullRun && tag != Tag::LongNullRun) {
                Keep(1);
                array.items.emplace_back(at++, ReadRecord(tag, depth));
                continue;
            }
            const int run = tag == Tag::ShortNullRun ? Byte() : Length();
            if (run > length - at) throw FormatError("a run of empty slots leaves its array");
            at += run;
        }
        return array;
    }

    ByteView rest;
    std::size_t valuesLeft = MostValues;
    ObjectStream& stream;
    std::unordered_map<int, std::shared_ptr<const Class>> classes;
};

ObjectStream::ObjectStream(ByteView bytes) {
    Parser(bytes, *this).Run();
}

const ObjectStream::Object& ObjectStream::Resolve(Reference reference) const {
    const auto found = objects.find(reference.id);
    if (found == objects.end()) throw FormatError(fmt::format("no object has the id {}", reference.id));
    return found->second;
}

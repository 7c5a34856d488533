// The object stream that old versions saved in: a little-endian sequence of tagged records, which describe
// objects and arrays that refer to each other by id.
//
// The stream is read as inert data: no name in it makes anything happen. A length that claims more than the
// bytes after it can hold is damage before anything is built, and so is a stream that holds more values than
// any save, whatever the length of the file. Its views point into the bytes it was read from.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/core/Bytes.h"
#include "platform/core/DateTime.h"

class ObjectStream {
public:
    struct Null {};
    struct Reference {
        int id;
    };
    // Booleans and all widths of integer are std::int64_t.
    using Value = std::variant<Null, std::int64_t, double, DateTime, Reference>;

    struct Class {
        std::string_view name;
        std::vector<std::string_view> memberNames;
        // The primitive type of a member that is stored bare; 0 for one that is a record.
        std::vector<std::uint8_t> memberTypes;
    };
    struct Instance {
        std::shared_ptr<const Class> type;
        std::vector<Value> members;
    };
    struct Array {
        int length = 0;
        // By position. Empty slots are left out.
        std::vector<std::pair<int, Value>> items;
    };
    using Object = std::variant<Instance, Array, std::string_view, ByteView>;

    // Both throw FormatError.
    explicit ObjectStream(ByteView bytes);
    const Object& Resolve(Reference reference) const;

    Reference Root() const { return root; }

private:
    class Parser;

    Reference root{};
    std::unordered_map<int, Object> objects;
};

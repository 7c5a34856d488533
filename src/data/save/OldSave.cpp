#include "data/save/OldSave.h"

#include <algorithm>
#include <utility>

#include "data/master/Define.h"
#include "data/save/ObjectStream.h"
#include "data/save/RecordCodec.h"
#include "data/save/SaveFiles.h"

namespace {

using Value = ObjectStream::Value;

// One object can be referred to any number of times, and a list can claim any number of empty slots, so a
// small file could unfold into a huge record. A real one copies its texts and pictures about once, and
// unfolds into lists and members of about the size of its save file, which is never longer than
// MostRecordBytes.
constexpr std::size_t MaxGrowth = 32;

// The album held no more pictures than its pages, and a waiting postcard was on its way into it. Each picture
// costs a file and a write of the index, so a record with more is not converted.
constexpr std::size_t MostPictures = Define::ALBUM_PAGE_MAX * Define::ALBUM_SET_PICTURES;

// An album file holds its picture behind its length and ahead of its date, a postcard's file behind its event
// and its length. A picture whose file would be longer than any that is read back could never be shown.
constexpr std::size_t MostPngBytes = SaveFiles::MostPictureBytes - Define::INT * (2 + Define::DAYTIME_COUNT);

template <class T, class Variant>
const T& Expect(const Variant& variant) {
    if (const T* held = std::get_if<T>(&variant)) return *held;
    throw FormatError("a member is of the wrong type");
}

// Fills our records from the stream's objects. Our types lead, so it goes no deeper than they do.
class RecordBuilder {
public:
    explicit RecordBuilder(ByteView bytes)
        : stream(bytes),
          toUnfold(std::min(bytes.size(), SaveFiles::MostRecordBytes) * MaxGrowth),
          toCopy(bytes.size() + toUnfold) {}

    void FillRoot(SaveDataFormat& record) {
        if (ObjectAt<ObjectStream::Instance>(stream.Root()).type->name != "SaveDataFormat")
            throw FormatError("the top object is no save record");
        Fill(record, stream.Root());
    }

private:
    static void Spend(std::size_t& allowance, std::size_t amount) {
        if (amount > allowance) throw FormatError("the record is far larger than its file");
        allowance -= amount;
    }

    template <class T>
    const T& ObjectAt(const Value& value) const {
        return Expect<T>(stream.Resolve(Expect<ObjectStream::Reference>(value)));
    }

    // Null for a member that the object lacks.
    Value Member(const Value& object, std::string_view name) {
        const auto& instance = ObjectAt<ObjectStream::Instance>(object);
        const std::vector<std::string_view>& names = instance.type->memberNames;
        Spend(toUnfold, names.size());
        const auto found = std::ranges::find(names, name);
        return found == names.end() ? Value() : instance.members[found - names.begin()];
    }

    // An enumeration's value is wrapped in an object.
    int Integer(const Value& value) {
        const bool wrapped = std::holds_alternative<ObjectStream::Reference>(value);
        const std::int64_t number = Expect<std::int64_t>(wrapped ? Member(value, "value__") : value);
        if (!std::in_range<int>(number)) throw FormatError("a number is out of range");
        return static_cast<int>(number);
    }

    template <class T>
    void Fill(T& target, const Value& value) {
        if (std::holds_alternative<ObjectStream::Null>(value)) return;

        if constexpr (std::integral<T> || std::is_enum_v<T>) {
            target = static_cast<T>(Integer(value));
        } else if constexpr (std::same_as<T, float>) {
            target = static_cast<float>(Expect<double>(value));
        } else if constexpr (std::same_as<T, DateTime>) {
            target = Expect<DateTime>(value);
        } else if constexpr (std::same_as<T, std::string>) {
            Copy(target, ObjectAt<std::string_view>(value), SaveFiles::MostRecordBytes);
        } else if constexpr (std::same_as<T, Bytes>) {
            // The only bytes of a record are its pictures.
            Copy(target, ObjectAt<ByteView>(value), MostPngBytes);
        } else if constexpr (RecordCodec::List<T>) {
            FillList(target, value);
        } else {
            ForEachField(target, [&](const RecordField& field, auto& member) {
                this->Fill(member, Member(value, field.name));
            });
        }
    }

    // A text longer than the save file, or a picture too long for any picture's file, could never be kept or
    // read back: it is damage, however much the old file holds, and is found before it is copied.
    void Copy(auto& target, const auto& source, std::size_t most) {
        if (source.size() > most) throw FormatError("a text or a picture is longer than any that is kept");
        Spend(toCopy, source.size());
        target.assign(source.begin(), source.end());
    }

    // A list is an array and the number of its slots that are in use.
    template <class T>
    void FillList(std::vector<T>& list, const Value& value) {
        const auto& array = ObjectAt<ObjectStream::Array>(Member(value, "_items"));
        const int size = Integer(Member(value, "_size"));
        if (size < 0 || size > array.length) throw FormatError("a list does not fit its array");

        Spend(toUnfold, size * sizeof(T));
        list.resize(size);
        for (const auto& [at, item] : array.items) {
            if (at >= size) break;
            T element{};
            Fill(element, item);
            list[at] = std::move(element);
        }
    }

    const ObjectStream stream;
    std::size_t toUnfold, toCopy;
};

}  // namespace

SaveDataFormat ReadOldSave(ByteView bytes) {
    SaveDataFormat record;
    record.setRegionDefault();
    RecordBuilder(bytes).FillRoot(record);
    if (record.albumPicture.size() > MostPictures || record.tmpPicture.size() > MostPictures)
        throw FormatError("the record holds more pictures than the album");
    record.endLoadRegion();
    // What the save file cannot hold, or is too long to be read back from it, cannot be converted.
    if (record.Export().size() > SaveFiles::MostRecordBytes)
        throw FormatError("the record is too large to keep");
    return record;
}

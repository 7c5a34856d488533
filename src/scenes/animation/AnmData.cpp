/*
 * Decodes the big-endian tables of an animation file, in the order in which they lie there. Load
 * reads them all, widens module fields by the extensions, and then checks each index that one
 * table holds into another. Any fault travels as std::out_of_range and leaves the data empty.
 * After a successful load, a player can follow actions to steps, frames, sprites and modules
 * without meeting a bad index.
 */
#include "scenes/animation/AnmData.h"

#include <array>
#include <stdexcept>

#include "platform/core/Journal.h"
#include "scenes/animation/BigEndianBinaryReader.h"

namespace {

// The high byte of one field of a module.
struct Extension {
    int module, field, upper;
};

void Require(bool condition, const char* fault) {
    if (!condition) throw std::out_of_range(fault);
}

template <class T>
bool Covers(const std::vector<T>& table, int first, int count) {
    // The end may touch the table's size: of 5 entries, first 3 and count 2 pass, but count 3 does
    // not. A count of 0 passes even at the end, so a frame may have no sprites.
    return first >= 0 && first + count <= std::ssize(table);
}

// Throws std::out_of_range for a damaged file.
class AnmFile {
public:
    explicit AnmFile(ByteView bytes) : in(bytes) {
        // Braces evaluate their items from left to right, which keeps the reads in file order.
        // Arguments in parentheses would carry no such promise.
        for (int n = U8(); n > 0; --n) data.modules.push_back({U8(), U8(), U8(), U8()});
        for (int n = U8(); n > 0; --n) extensions.push_back({U8(), U8(), U8()});
        for (int n = U8(); n > 0; --n)
            data.frames.push_back({U16(), U8(), I16(), I16(), I16(), I16(), I16(), I16(), I16(), I16()});
        const int spriteCount = I16();
        // This count is signed, unlike the others. A negative one would skip the loop and pass for
        // a file without sprites.
        Require(spriteCount >= 0, "the number of sprites is negative");
        for (int n = spriteCount; n > 0; --n) data.sprites.push_back({U8(), I16(), I16(), U8()});
        for (int n = U8(); n > 0; --n) data.actions.push_back({I16(), Char(), Char(), Char()});
        ReadSteps();
    }

    void ApplyExtensions() {
        constexpr std::array Fields{&AnmModule::x, &AnmModule::y, &AnmModule::w, &AnmModule::h};
        for (const auto [module, field, upper] : extensions) {
            // An unknown field is passed over, whereas an unknown module counts as damage.
            if (field >= std::ssize(Fields)) continue;
            Require(Covers(data.modules, module, 1), "an extension has no module");
            // Modules store single bytes, so the upper byte fits above them: x 20 with upper 1
            // becomes 276.
            data.modules[module].*Fields[field] |= upper << 8;
        }
    }

    // Goes link by link, from sprites to modules up to actions to steps. An action must also have
    // at least one step, because playing takes the time modulo their number.
    void CheckIndices() const {
        for (const AnmSprite& sprite : data.sprites)
            Require(Covers(data.modules, sprite.module, 1), "a sprite has no module");
        for (const AnmFrame& frame : data.frames)
            Require(Covers(data.sprites, frame.spriteIndex, frame.spriteSize), "a frame lacks sprites");
        for (const AnmSequence& step : data.sequences)
            Require(Covers(data.frames, step.frame, 1), "a step has no frame");
        for (const AnmAction& action : data.actions)
            Require(
                action.sequenceSize > 0 && Covers(data.sequences, action.sequenceIndex, action.sequenceSize),
                "an action lacks steps");
    }

    AnmData data;
    std::vector<Extension> extensions;

private:
    int U8() { return in.Read<std::uint8_t>(); }
    int U16() { return in.Read<std::uint16_t>(); }
    int I16() { return in.Read<std::int16_t>(); }
    int Char() { return static_cast<int>(in.ReadChar()); }

    void ReadSteps() {
        // Steps are stored as runs after their total: a total of 5 with the pairs (0, 3) and (1,
        // 2) unfolds to frames 0, 0, 0, 1, 1. The length is checked before inserting, so the steps
        // never exceed the total.
        for (int missing = U16(); missing > 0;) {
            const int frame = U8();
            const int length = U8();
            Require(length <= missing, "a run goes beyond the steps");
            data.sequences.insert(data.sequences.end(), length, {frame});
            missing -= length;
        }
    }

    BigEndianBinaryReader in;
};

void LogRecords(const AnmFile& file) {
    for (int i = 0; const AnmModule& m : file.data.modules)
        Journal::Info("Module {} (x,y, w,h): {},{}, {},{}", i++, m.x, m.y, m.w, m.h);
    for (int i = 0; const Extension& e : file.extensions)
        Journal::Info("Module Exception {} (mod,xywh,upper): {},{},{}", i++, e.module, e.field, e.upper);
    for (int i = 0; const AnmFrame& f : file.data.frames)
        Journal::Info("frame {}: {},{} g({},{},{},{}) r({},{},{},{})", i++, f.spriteIndex, f.spriteSize, f.gx,
                      f.gy, f.gr, f.gb, f.rx, f.ry, f.rr, f.rb);
    for (int i = 0; const AnmSprite& s : file.data.sprites)
        Journal::Info("sprite {}: mod:{} ({},{}) {}", i++, s.module, s.x, s.y, s.flip);
    for (int i = 0; const AnmAction& a : file.data.actions)
        Journal::Info("action {}: startSeq:{} seqCount:{} ex({},{})", i++, a.sequenceIndex, a.sequenceSize,
                      a.ex1, a.ex2);
    for (int i = 0; const AnmSequence& step : file.data.sequences)
        Journal::Info("sequence {}: frame:{}", i++, step.frame);
}

void LogDamage(const std::out_of_range& fault) {
    Journal::Error("[AnmData] damaged animation: {}", fault.what());
}

}  // namespace

bool AnmData::Load(ByteView bytes) {
    try {
        // The file is worked on apart from this object, whose tables are replaced only once every
        // check has passed.
        AnmFile file(bytes);
        file.ApplyExtensions();
        file.CheckIndices();
        *this = std::move(file.data);
        return true;
    } catch (const std::out_of_range& fault) {
        LogDamage(fault);
        *this = {};
        return false;
    }
}

void AnmData::ParseTest(ByteView bytes) {
    try {
        // Logs the records as read, before extensions are applied: module sizes are the low bytes
        // alone, and indices are not checked. This object's own data stays untouched.
        LogRecords(AnmFile(bytes));
    } catch (const std::out_of_range& fault) {
        LogDamage(fault);
    }
}

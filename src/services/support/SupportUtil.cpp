/*
 * Turns a support id into a code that a player can quote, and back again. The id's low five bits
 * pick a seed, the id is XORed with it, and the result is written as six five-bit symbols with the
 * key as a seventh, in shuffled order behind a fixed "I". Reading a code undoes these steps and
 * then compares the key with the recovered id. The SuperGameMaster methods at the end pass on to
 * these functions, and setSupportID also makes and saves a new id.
 */
#include "services/support/SupportUtil.h"

#include <array>

#include "data/SuperGameMaster.h"
#include "platform/core/Journal.h"
#include "platform/core/Numbers.h"
#include "platform/device/Dice.h"

// Codes that players have already quoted depend on these three tables.
namespace Support::Define {

// Without I, O, 0 and 1, which are easily misread.
constexpr std::string_view XXcode = "K7RW3NDYB9GT5QMZE2XHU8CPL4VAJ6SF";
constexpr std::array<int, 32> uidSeed{
    0x20596801, 0x29b74aef, 0x19419883, 0x1ec87dd6, 0x18b87d59, 0x0eba5e8e, 0x256ae7de, 0x3cf55391,
    0x1e709346, 0x129ecf18, 0x004f800b, 0x23d516dd, 0x03a10371, 0x3fa29d07, 0x161a5f8e, 0x187a3f9a,
    0x31bc1c99, 0x17686a85, 0x2a6e3bd3, 0x292654c7, 0x0f03f531, 0x0b28ca9b, 0x215347f6, 0x3c1df52e,
    0x1a3ca9a3, 0x1ce06819, 0x18893afe, 0x093377b2, 0x0a5c892b, 0x199dec9c, 0x38049e9f, 0x09c428d8};
// The slot whose symbol stands at each position after the first.
constexpr std::array hozonJun{3, 0, 5, 6, 1, 4, 2};

}  // namespace Support::Define

namespace SupportUtil {
namespace {

using namespace Support::Define;

// Ids stay below 2^30 = 1,073,741,824, so six symbols of five bits can hold them. The seeds are
// below 2^30 too, which keeps the XOR within that range.
constexpr int IdLimit = 1'000'000'000;
constexpr int SymbolBits = 5, SymbolMask = 31;
// The slots below it hold the scrambled id, lowest bits first.
constexpr int KeySlot = 6;

}  // namespace

std::string OwnCode() {
    return SuperGameMaster::setSupportID(SuperGameMaster::getSupportID());
}

int GenerateSupportId() {
    return Dice::Get().Range(1, IdLimit);
}

std::string sidToUid(int supportId) {
    return fmt::format("{:09}", supportId % IdLimit);
}

std::string sidToXid(int supportId) {
    return uidToXid(sidToUid(supportId));
}

std::string uidToXid(std::string_view uid) {
    // Text that is no number gives the code of id 0, not a failure.
    const int id = ParseInt(uid).value_or(0);
    // For id 33 the key is 33 & 31 = 1, so XXcode[1], '7', is written where hozonJun names
    // KeySlot: the fifth character of the code.
    const int key = id & SymbolMask;
    const int scrambled = id ^ uidSeed[key];

    std::string xid = "I";
    for (const int slot : hozonJun)
        xid += XXcode[slot == KeySlot ? key : (scrambled >> slot * SymbolBits) & SymbolMask];
    return xid;
}

std::optional<std::string> xidToUid(std::string_view xid) {
    if (xid.empty() || xid.front() == '\0') {
        Journal::Info("! xid == null");
        return std::nullopt;
    }
    // A code needs the leading character and seven symbols. Anything after the eighth character is
    // ignored.
    if (xid.size() <= hozonJun.size()) return std::nullopt;

    int key = 0, scrambled = 0;
    for (std::size_t position = 1; const int slot : hozonJun) {
        const char chip = xid[position++];
        // The search is case-sensitive, so a code in small letters is refused.
        const auto symbol = XXcode.find(chip);
        if (symbol == XXcode.npos) {
            Journal::Info("! chip = {}", chip);
            return std::nullopt;
        }
        if (slot == KeySlot)
            key = static_cast<int>(symbol);
        else
            scrambled |= static_cast<int>(symbol) << slot * SymbolBits;
    }

    const int id = scrambled ^ uidSeed[key];
    // The key was taken from the id's own low five bits, so a valid code has to yield them again.
    if ((id & SymbolMask) != key) {
        Journal::Info("uNum&31 = {} / uBuffer[6] = {}", id & SymbolMask, static_cast<char>(key));
        return std::nullopt;
    }
    // Cut to nine digits, it would be somebody else's id.
    if (id >= IdLimit) return std::nullopt;
    return sidToUid(id);
}

}  // namespace SupportUtil

// An id above 0 is only converted, and nothing is saved. With 0 or less a new id is drawn, again
// if it equals the stored one, and saved before its code is returned.
std::string SuperGameMaster::setSupportID(int sid) {
    if (sid > 0) return SupportUtil::sidToXid(sid);
    do {
        sid = SupportUtil::GenerateSupportId();
    } while (sid == getSupportID());
    saveData->supportID = sid;
    SaveData();
    return SupportUtil::sidToXid(sid);
}

std::string SuperGameMaster::uidToXid(std::string_view uid) {
    return SupportUtil::uidToXid(uid);
}

std::optional<std::string> SuperGameMaster::xidToUid(std::string_view xid) {
    return SupportUtil::xidToUid(xid);
}

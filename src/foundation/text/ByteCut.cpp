#include "foundation/text/ByteCut.h"

namespace LocalApplication::StringExtensions {

std::string_view CutToBytes(std::string_view text, std::size_t room) {
    if (text.size() <= room) return text;
    // A byte of the form 10xxxxxx continues the character before it, so the cut may not fall just before it.
    const auto continues = [&](std::size_t at) {
        return (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
    };
    std::size_t end = room;
    while (end > 0 && continues(end)) --end;
    return text.substr(0, end);
}

}  // namespace LocalApplication::StringExtensions

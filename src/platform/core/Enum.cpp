/*
 * Recovers names and values from an enumeration's source text, counting as the language does; the
 * names are views into that text, which must outlive them.
 */
#include "platform/core/Enum.h"

#include <algorithm>

std::vector<EnumMember> ParseEnumMembers(std::string_view source) {
    std::vector<EnumMember> members;
    int value = 0;
    for (auto start = source.find_first_not_of(", "); start != source.npos;
         start = source.find_first_not_of(", ")) {
        const auto member = source.substr(start, source.find(',', start) - start);
        // "NONE = -1, Spring, Summer" gives -1, 0 and 1; base 0 also reads 0x10 as 16.
        if (const auto equals = member.find('='); equals != member.npos)
            value = std::stoi(std::string(member.substr(equals + 1)), nullptr, 0);
        members.push_back({member.substr(0, member.find_first_of(" =")), value++});
        source.remove_prefix(start + member.size());
    }
    return members;
}

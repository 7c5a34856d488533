/*
 * Checks a filled-in claim form in a fixed order (address, receipt id, date, packs, reason) and
 * gives back the message for the first entry that fails, or nothing when the claim can be sent.
 */
#include "services/support/ClaimEntries.h"

#include <algorithm>
#include <regex>

#include "data/master/Define.h"
#include "platform/core/Utf8.h"

namespace {

// Only the end has to fit, so "Ann ann@example.org" passes.
bool LooksRight(const std::string& text, const char* pattern) {
    constexpr std::size_t Shortest = 9;
    return Utf8::Decode(text).size() >= Shortest && std::regex_search(text, std::regex(pattern));
}

}  // namespace

std::optional<Lang::TextDB> ClaimEntries::FirstFault(DateTime now) const {
    using enum Lang::TextDB;
    if (address.empty()) return ApplicationPanel_SendApplication_NoAddress;
    if (!LooksRight(address, R"([a-zA-Z0-9-.!#$%&'*+/=?^_`{|}~-]+@[a-zA-Z0-9-]+(?:\.[a-zA-Z0-9-]+)*$)"))
        return ApplicationPanel_SendApplication_InvalidAddress;

    if (recceptId.empty()) return ApplicationPanel_SendApplication_NoRecceptId;
    if (!LooksRight(recceptId, "[a-zA-Z0-9]+([a-zA-Z0-9-.])*$"))
        return ApplicationPanel_SendApplication_InvalidRecceptId;

    if (!year || !month || !day) return ApplicationPanel_SendApplication_NoDate;
    const auto date = DateTime::FromFields({*year, *month, *day});
    // The empty date has to be ruled out first, because both comparisons read through it.
    if (!date || *date < Define::ReleaseDate || *date > now)
        return ApplicationPanel_SendApplication_InvalidDate;

    // One chosen pack is enough; the claim fails here only when every slot still holds NoPack.
    if (std::ranges::count(itemID, NoPack) == std::ssize(itemID))
        return ApplicationPanel_SendApplication_NoPayItem;
    if (reason.empty()) return ApplicationPanel_SendApplication_NoReason;
    return std::nullopt;
}

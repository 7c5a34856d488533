/*
 * Turns a path such as "MailList[0].opened" into the text of one value in the live save record.
 * SaveField answers a few names itself, from the save manager or by counting, and hands the rest
 * to Follow. Follow goes by the type of the value: a list wants an index or ".size", a record
 * wants a field's name, and a plain value wants the path to be used up. Each step is cut off the
 * front of the path before the next call, and a step that does not fit comes back as nullopt.
 */
#include "SaveFields.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "data/SuperGameMaster.h"
#include "data/save/RecordCodec.h"
#include "data/save/SaveManager.h"
#include "pictures/album/Thumbnails.h"

namespace {

using Answer = std::optional<std::string>;

// Takes ".name" off the front of the path.
bool TakeName(std::string_view& path, std::string_view name) {
    // The search starts at 1 to pass over the step's own dot: ".MailList[0].opened" gives
    // ".MailList". A path that does not match is left whole, so the caller can try the next name
    // on it.
    const std::string_view step = path.substr(0, path.find_first_of(".[", 1));
    if (!step.starts_with('.') || step.substr(1) != name) return false;
    path.remove_prefix(step.size());
    return true;
}

// Takes "[number]" off the front of the path.
std::optional<int> TakeIndex(std::string_view& path) {
    const std::size_t close = path.find(']');
    if (!path.starts_with('[') || close == std::string_view::npos) return std::nullopt;
    int index = 0;
    // "[]" and "[1x]" are refused, because the number has to reach exactly to the bracket. "[-1]"
    // is read as a number, so the caller checks the range.
    const auto [end, error] = std::from_chars(&path[1], &path[close], index);
    if (error != std::errc() || end != &path[close]) return std::nullopt;
    path.remove_prefix(close + 1);
    return index;
}

template <class T>
Answer Follow(const T& value, std::string_view path);

template <class T>
Answer FollowList(const std::vector<T>& list, std::string_view path) {
    if (path == ".size") return std::to_string(list.size());
    if constexpr (std::integral<T>)
        if (path.empty()) return fmt::format("{}", fmt::join(list, ","));
    const std::optional<int> index = TakeIndex(path);
    if (!index || *index < 0 || *index >= std::ssize(list)) return std::nullopt;
    return Follow<T>(list[*index], path);
}

template <class T>
Answer Follow(const T& value, std::string_view path) {
    if constexpr (RecordCodec::List<T>) {
        return FollowList(value, path);
    } else if constexpr (StoredRecord<T> || std::same_as<T, SaveDataFormat>) {
        Answer answer;
        ForEachField(value, [&](const RecordField& field, const auto& member) {
            // Each field tries its name on a fresh copy of the path, since a match eats the step.
            if (std::string_view rest = path; TakeName(rest, field.name)) answer = Follow(member, rest);
        });
        return answer;
    } else if (!path.empty()) {
        return std::nullopt;
    } else if constexpr (std::same_as<T, DateTime>) {
        return value.Format("yyyy-MM-dd HH:mm:ss");
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<int>(value));
    } else {
        return fmt::format("{}", value);
    }
}

// The files are named after the time at which they were stored.
std::vector<int> AlbumOrder() {
    const std::vector<std::string>& names = SuperGameMaster::saveMgr->album_Path;
    std::vector<int> ranks;
    // The rank is how many names sort before this one: names c, a, b give 2, 0, 1.
    for (const std::string& name : names)
        ranks.push_back(std::ranges::count_if(names, [&name](const auto& other) { return other < name; }));
    return ranks;
}

int PicturesThatOpen() {
    int count = 0;
    for (int index = 0; index < SuperGameMaster::GetPictureListCount(true); ++index)
        count += DecodeAlbumPicture(index).has_value();
    return count;
}

}  // namespace

std::optional<std::string> SaveField(std::string_view name) {
    if (!SuperGameMaster::saveData) return std::nullopt;
    // The dot gives the first step the same form as the later ones. `path` only views `whole`,
    // which therefore has to live until the return.
    const std::string whole = fmt::format(".{}", name);
    std::string_view path = whole;

    if (TakeName(path, "album_Path")) return Follow(SuperGameMaster::saveMgr->album_Path, path);
    if (TakeName(path, "album_Order")) return Follow(AlbumOrder(), path);
    if (TakeName(path, "album_Opens")) return Follow(PicturesThatOpen(), path);
    if (TakeName(path, "tmpPictureId")) return Follow(SuperGameMaster::saveMgr->tmpPictureId(), path);
    if (!TakeName(path, "stock")) return Follow(*SuperGameMaster::saveData, path);
    // "stock" without an index leads nowhere, and so does anything after the bracket, as a count
    // has no fields.
    const std::optional<int> itemId = TakeIndex(path);
    return itemId ? Follow(SuperGameMaster::FindItemStock(*itemId), path) : std::nullopt;
}

/*
 * Picks picture ids for a trip by going from an edge or a goal node to its tag, and from the tag
 * to an entry of the picture table. LimitChances first thins out the picture steps of a timeline,
 * and the pickers are then asked about those that remain. Ordinary and tools postcards take a
 * picture straight from the tag. Unique and destination ones share DrawConditional, which drops
 * candidates whose conditions fail for the companion and the time at hand. A missing edge, tag or
 * picture ends in an empty result.
 */
#include "travel/TripPostcards.h"

#include <charconv>

#include "travel/Planning.h"

using namespace Planning;

namespace TripPostcards {
namespace {

using Code = TravelSimulator::EventCode;
using Tag = PictureTagDataFormat;

// How a kind of postcard with conditions is tagged, and what the log calls it.
struct ConditionalKind {
    // The tag type of a lone postcard, and that of a tag whose picName lists other tags.
    Picture::TagType single, set;
    std::string_view name;
    Journal::Level missingPicture;
};

constexpr ConditionalKind UniqueKind{Picture::TagType::Unique, Picture::TagType::TagSet_Unique,
                                     "ユニーク写真", Journal::Level::Warning};
constexpr ConditionalKind GoalKind{Picture::TagType::Goal, Picture::TagType::TagSet_Goal, "目的地写真",
                                   Journal::Level::Error};

// Returns how many it kept.
int KeepSome(std::vector<TravelSimulator::Event>& timeline, Code code, int most) {
    // Pointers into the timeline stay valid because steps are only relabelled here, not added or
    // removed.
    std::vector<TravelSimulator::Event*> chances;
    for (auto& step : timeline)
        if (step.code == code) chances.push_back(&step);
    int kept = 0;
    for (; kept < most && !chances.empty(); ++kept) TakeAny(chances);
    // What TakeAny left behind loses its code but keeps its time, so the length of the trip does
    // not change.
    for (auto* dropped : chances) dropped->code = Code::NONE;
    return kept;
}

const Tag* FindTag(std::string_view name) {
    // A blank field means "no tag", so it is not looked up.
    return name.empty() ? nullptr : Tables().PTagDB.Find(&Tag::tag, name);
}

const Tag* TagOfEdge(int edgeId, std::string NodeEdgeDataFormat::*field) {
    const NodeEdgeDataFormat* edge = Tables().NEdgeDB.Find(edgeId);
    return edge ? FindTag(edge->*field) : nullptr;
}

// A tag may have fewer pictures than the entry asked for, which gives no postcard rather than a
// read past the end.
std::optional<int> PictureAt(const Tag& tag, int entry) {
    if (entry >= std::ssize(tag.picName)) return std::nullopt;
    const auto* picture = Tables().PictureDB.Find(&PictureDataFormat::name, tag.picName[entry]);
    return picture ? std::optional(picture->id) : std::nullopt;
}

// After its picture's name, a tag may list pairs of a condition and its value.
bool ConditionsHold(const Tag& tag, Moment moment) {
    // Entry 0 is the picture, entries 1 and 2 the first pair, 3 and 4 the second. A last condition
    // without a value is not tested, and a tag with no pairs passes. Text that does not begin with
    // a number fails the whole tag.
    for (std::size_t i = 1; i + 1 < tag.picName.size(); i += 2) {
        const std::string& text = tag.picName[i + 1];
        int value = 0;
        if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{}) return false;
        if (!TravelSimulator::Check_Detection(tag.picName[i], value, moment.companion, moment.seconds))
            return false;
    }
    return true;
}

// A lone tag is its own candidate, a set gives the members that can be found, and a tag of another
// type gives none. Sets are opened one level deep.
std::vector<const Tag*> CandidatesOf(const Tag& tag, const ConditionalKind& kind) {
    if (tag.tagType == kind.single) return {&tag};
    if (tag.tagType != kind.set) return {};
    std::vector<const Tag*> members;
    for (const auto& name : tag.picName) {
        if (const Tag* member = FindTag(name))
            members.push_back(member);
        else
            Journal::Warning(
                "[TravelSimurator] タグセットに指定されている{}が取得できませんでした： {} ( id = {} ) / {}",
                kind.name, tag.tag, tag.id, name);
    }
    std::ranges::reverse(members);
    return members;
}

std::optional<int> DrawConditional(const Tag* tag, const ConditionalKind& kind, Moment moment) {
    if (!tag) return std::nullopt;
    std::vector<int> pictures;
    for (const Tag* candidate : CandidatesOf(*tag, kind)) {
        // The check for an empty picName also protects the picName[0] in the log call below.
        if (candidate->picName.empty() || !ConditionsHold(*candidate, moment)) continue;
        if (const auto picture = PictureAt(*candidate, 0))
            pictures.push_back(*picture);
        else
            Journal::Write(
                kind.missingPicture,
                fmt::format("[TravelSimurator] {}が取得できませんでした：id = {} / TagName：{} / picName：{}",
                            kind.name, candidate->id, candidate->tag, candidate->picName[0]));
    }
    if (pictures.empty()) return std::nullopt;
    // The draw is among pictures whose conditions already hold, so a failing candidate does not
    // use up the chance.
    return TakeAny(pictures);
}

// Falls back to the set itself when it is empty or the drawn member is unknown, so the caller has
// a tag to work with in either case.
const Tag& DrawFromToolsSet(const Tag& set) {
    if (set.picName.empty()) return set;
    const int index = DrawIndex(set.picName);
    if (const Tag* member = FindTag(set.picName[index])) return *member;
    Journal::Warning(
        "[TravelSimurator] タグセットに指定されている道具写真が取得できませんでした： idx = {} ({}) / {}",
        index, set.picName.size(), set.picName[index]);
    return set;
}

}  // namespace

void LimitChances(std::vector<TravelSimulator::Event>& timeline) {
    int room = Define::PICTURE_GETMAX;
    // Unique and tools steps are served first and ordinary ones get what is left: with a limit of
    // 3, one unique step and no tools step leave room for 2. A room of zero or less drops all the
    // ordinary ones.
    room -= KeepSome(timeline, Code::Picture_Unique, 1);
    room -= KeepSome(timeline, Code::Picture_Tools, 1);
    KeepSome(timeline, Code::Picture_Normal, room);
}

std::optional<int> Normal(int edgeId) {
    const Tag* tag = TagOfEdge(edgeId, &NodeEdgeDataFormat::normalTag);
    return tag ? PictureAt(*tag, DrawIndex(tag->picName)) : std::nullopt;
}

std::optional<int> Tools(int edgeId) {
    const Tag* tag = TagOfEdge(edgeId, &NodeEdgeDataFormat::toolsTag);
    if (!tag) return std::nullopt;
    if (tag->tagType == Picture::TagType::TagSet_Tools) tag = &DrawFromToolsSet(*tag);
    // The edge can be used without a check because a tag was found through it above. The picture
    // entry follows from the level for this kind of way.
    return PictureAt(*tag, ToolsLevel(Tables().NEdgeDB.Find(edgeId)->wayType));
}

std::optional<int> Unique(int edgeId, Moment moment) {
    // The warning does not end the call: TagOfEdge finds no edge either, and the result is empty.
    if (!Tables().NEdgeDB.Find(edgeId))
        Journal::Warning(
            "[TravelSimurator] ユニーク写真の登録されているエッジの取得に失敗しました： edgeId = {}", edgeId);
    const auto picture =
        DrawConditional(TagOfEdge(edgeId, &NodeEdgeDataFormat::uniqueTag), UniqueKind, moment);
    if (picture)
        Journal::Warning("[TravelSimurator] ユニーク写真を取得しました：{} / {}", *picture,
                         Tables().PictureDB.Find(*picture)->name);
    return picture;
}

std::optional<int> Destination(int goalNodeId, Moment moment) {
    const NodeDataFormat* goal = Tables().NodeDB.Find(goalNodeId);
    return DrawConditional(goal ? FindTag(goal->picTag) : nullptr, GoalKind, moment);
}

}  // namespace TripPostcards

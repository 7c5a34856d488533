/*
 * Finds files by name in a list of content folders and builds sprites from pictures and their
 * index entries. Reads and sprite lookups go through Locate, which refuses names that lead outside
 * and then tries the folders in order, so an earlier folder hides a later one's file. The
 * constructor merges the picture indexes under the same precedence. FindSprite joins a located
 * picture with its index entry and keeps the result in a cache that UnloadUnused walks.
 */
#include "platform/assets/Assets.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/storage/DiskFiles.h"

namespace fs = std::filesystem;

namespace {

// How a picture was baked: its entry in art/index.json.
struct Baking {
    float scale = 1;
    Vec2 pivot{0.5f, 0.5f};
    Margins border;
    bool tile = false;
};

using PictureIndex = std::map<std::string, Baking, std::less<>>;

// Only the scale is required: at() throws without it, and ReadPictureIndex turns that into a
// ContentError. The other fields keep their defaults.
void from_json(const nlohmann::json& entry, Baking& baking) {
    baking.scale = entry.at("scale");
    baking.tile = entry.value("tile", false);
    if (const auto pivot = entry.find("pivot"); pivot != entry.end())
        baking.pivot = {pivot->at(0).get<float>(), pivot->at(1).get<float>()};
    if (const auto border = entry.find("border"); border != entry.end())
        baking.border = {border->at(0), border->at(1), border->at(2), border->at(3)};
}

PictureIndex ReadPictureIndex(const std::string& file) {
    const auto bytes = ReadFromDisk(file);
    // A folder without an index adds no entries, so one that only overrides tables needs no
    // pictures.
    if (!bytes) return {};
    try {
        return nlohmann::json::parse(*bytes).get<PictureIndex>();
    } catch (const nlohmann::json::exception& error) {
        throw ContentError(file + ": " + error.what());
    }
}

// An absolute name would replace the folder when joined to it, and a zero byte would cut the path
// short in system calls. Parts are compared whole: "a/../b" is refused, "a..b" is not.
bool StaysInside(std::string_view name) {
    const fs::path path(name);
    return name.find('\0') == std::string_view::npos && path.is_relative() &&
           std::ranges::find(path, fs::path("..")) == path.end();
}

}  // namespace

struct Assets::State {
    std::vector<std::string> folders;
    PictureIndex pictures;
    std::map<std::string, Sprite, std::less<>> sprites;
};

Assets::Assets(std::vector<std::string> folders) : state(std::make_unique<State>(State{std::move(folders)})) {
    for (const std::string& folder : state->folders) {
        if (std::error_code error; !fs::is_directory(folder, error))
            throw ContentError(folder + ": the content folder is missing");
        // merge keeps an entry that is already present, so the first folder wins, as in Locate.
        state->pictures.merge(ReadPictureIndex(folder + "/art/index.json"));
    }
}

Assets::~Assets() = default;

std::string Assets::BakedFolder() {
    // A program at /opt/game/bin/app gives /opt/game/content.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

const std::string& Assets::Folder() const {
    return state->folders.back();
}

std::optional<std::string> Assets::Locate(std::string_view file) const {
    if (!StaysInside(file)) return std::nullopt;
    for (const std::string& folder : state->folders) {
        const fs::path path = fs::path(folder) / file;
        if (std::error_code error; fs::is_regular_file(path, error)) return path;
    }
    return std::nullopt;
}

std::optional<Bytes> Assets::ReadBytes(std::string_view file) const {
    const auto path = Locate(file);
    return path ? ReadFromDisk(*path) : std::nullopt;
}

Yaml Assets::ReadYaml(std::string_view file) const {
    const auto bytes = ReadBytes(file);
    if (!bytes) throw ContentError(std::string(file) + ": no such content file");
    return Yaml::Parse(std::string(AsText(*bytes)), std::string(file));
}

std::vector<std::string> Assets::List(std::string_view folder) const {
    if (!StaysInside(folder)) return {};
    // The set sorts the names and drops the repeats of those that several folders share.
    std::set<std::string> files;
    std::error_code error;
    for (const std::string& root : state->folders)
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(root) / folder, error))
            if (entry.is_regular_file(error)) files.insert(entry.path().lexically_relative(root));
    return {files.begin(), files.end()};
}

Sprite Assets::FindSprite(std::string_view path) {
    if (const auto known = state->sprites.find(path); known != state->sprites.end()) return known->second;

    const auto file = Locate("art/" + std::string(path) + ".png");
    // A missing picture is not cached, so a later call looks for it again.
    if (!file) return {};
    Sprite sprite = Sprite::Of(Texture::FromFile(*file));
    if (!sprite) throw ContentError(*file + ": not a PNG picture");
    sprite.name = path;
    if (const auto entry = state->pictures.find(path); entry != state->pictures.end()) {
        const Baking& baking = entry->second;
        // A width of 200 at scale 2 becomes 100.
        sprite.area.size /= baking.scale;
        sprite.scale = baking.scale;
        sprite.pivot = baking.pivot;
        sprite.border = baking.border;
        sprite.tile = baking.tile;
    }
    return state->sprites[std::string(path)] = sprite;
}

void Assets::UnloadUnused() {
    for (const auto& [path, sprite] : state->sprites) sprite.texture->UnloadIfUnused();
}

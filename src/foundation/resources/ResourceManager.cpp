/*
 * Builds paths from names and ids, and loads pictures, data files and objects by them. The picture
 * getters all end in GetSprite, and the object getters rest on Util::Instantiate or GetTemplate. A
 * missing material, script or font comes back as an empty optional, which callers have to check.
 */
#include "foundation/resources/ResourceManager.h"

#include "foundation/util/AssetPaths.h"
#include "foundation/util/MainCanvas.h"
#include "foundation/util/Objects.h"
#include "foundation/util/Strings.h"
#include "platform/assets/Assets.h"

namespace LocalApplication::ResourceManager {
namespace {

using Util::Zfill;

// The picture at the path, and then those in the folder of that name.
std::vector<Sprite> AllSprites(std::string_view path) {
    constexpr std::string_view Folder = "art/", Ending = ".png";
    std::vector<Sprite> sprites;
    // A picture at the path itself takes index 0 and moves those of the folder up by one.
    if (Sprite single = GetSprite(path)) sprites.push_back(std::move(single));
    // Listed files carry folder and ending, which GetSprite does without: "art/ui/a/1.png" is
    // looked up as "ui/a/1".
    for (const std::string& file : Assets::Get().List(std::string(Folder).append(path)))
        if (file.ends_with(Ending))
            sprites.push_back(
                GetSprite(file.substr(Folder.size(), file.size() - Folder.size() - Ending.size())));
    return sprites;
}

}  // namespace

TexturePtr GetTexture(std::string_view resourcePath) {
    return GetSprite(resourcePath).texture;
}

// A negative index looks the path up directly. Others count through AllSprites: if that finds
// nothing the sprite is empty, but an index past the end of what it finds throws
// std::out_of_range.
Sprite GetSprite(std::string_view resourcePath, int index) {
    if (resourcePath.empty()) return {};
    if (index < 0) return Assets::Get().FindSprite(resourcePath);
    const auto sprites = AllSprites(resourcePath);
    return sprites.empty() ? Sprite() : sprites.at(index);
}

std::optional<Yaml> GetMaterial(std::string_view resourcePath) {
    const std::string file = fmt::format("{}.yaml", resourcePath);
    // Checked before reading, so that a missing file is an ordinary result.
    if (!Assets::Get().Locate(file)) return std::nullopt;
    return Assets::Get().ReadYaml(file);
}

std::optional<std::string> GetScript(std::string_view pathFromResource) {
    const auto bytes = Util::ReadBytesFromResource(pathFromResource, ".txt");
    if (!bytes) return std::nullopt;
    return Util::Utf8ToString(*bytes);
}

std::optional<Bytes> GetResourceFont(std::string_view name) {
    return Util::ReadBytesFromResource(fmt::format("font/{}", name), ".ttf");
}

std::optional<Font::Weight> GetBuiltinFont(std::string_view name) {
    if (name == "Regular") return Font::Weight::Regular;
    if (name == "Bold") return Font::Weight::Bold;
    return std::nullopt;
}

SceneObject* Instantiate(std::string_view resourcePath, AnyObject parent, bool worldPositionStays) {
    if (!worldPositionStays) return Util::Instantiate(resourcePath, parent);
    SceneObject* object = Util::Instantiate(resourcePath);
    // The object is created without a parent and attached afterwards, so that it has a world
    // placement to keep.
    if (object) object->SetParent(parent, Keep::WorldPlacement);
    return object;
}

SceneObject* InstantiateToCanvas(std::string_view resourcePath, AnyObject parent, bool worldPositionStays) {
    // Without a parent, the object goes to the default UI parent.
    return Instantiate(resourcePath, parent ? &*parent : Util::GetDefaultUiParent(false), worldPositionStays);
}

TexturePtr GetCharTexture(int charId) {
    return GetTexture("2d/image/char/body/" + Zfill(charId, 4));
}

Sprite GetSystemImage(std::string_view name) {
    return GetSprite(fmt::format("2d/image/system/{}", name));
}

Template GetCharacterModel(int) {
    return GetTemplate("3d/character/000");
}

Template GetCharacterTemplate(int charId) {
    // Folder and file share the padded id: 7 gives "3d/character/007/007".
    return GetTemplate(fmt::format("3d/character/{0}/{0}", Zfill(charId, 3)));
}

TexturePtr GetObjectMeshTexture(int objectMeshId) {
    return GetTexture(
        fmt::format("3d/object/{}/{}", Zfill(objectMeshId / 1000, 3), Zfill(objectMeshId % 1000, 3)));
}

TexturePtr GetTileTexture() {
    return GetTexture("3d/tileset/terrain");
}

}  // namespace LocalApplication::ResourceManager

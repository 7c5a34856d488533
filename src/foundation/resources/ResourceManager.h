// Loads assets by their path, which has no extension. A missing one gives an empty result.
#pragma once

#include <optional>

#include "foundation/scene/AnyObject.h"
#include "platform/assets/Yaml.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/Template.h"

namespace LocalApplication::ResourceManager {

using TexturePtr = std::shared_ptr<const Texture>;

TexturePtr GetTexture(std::string_view resourcePath);
inline TexturePtr GetMeshTexture(std::string_view resourcePath) {
    return GetTexture(resourcePath);
}
// With an index, one of the pictures in the folder of that path, by the order of their names; throws
// std::out_of_range when there are not that many.
Sprite GetSprite(std::string_view resourcePath, int index = -1);
inline Template GetTemplate(std::string_view resourcePath) {
    return Template::Find(resourcePath);
}
// A surface's settings, from a YAML file.
std::optional<Yaml> GetMaterial(std::string_view resourcePath);
// From a .txt file.
std::optional<std::string> GetScript(std::string_view pathFromResource);
// The bytes of a TrueType file.
std::optional<Bytes> GetResourceFont(std::string_view name);
// "Regular" or "Bold".
std::optional<Font::Weight> GetBuiltinFont(std::string_view name);

SceneObject* Instantiate(std::string_view resourcePath, AnyObject parent = {},
                         bool worldPositionStays = false);
// Without a parent, under the default one of the interface.
SceneObject* InstantiateToCanvas(std::string_view resourcePath, AnyObject parent = {},
                                 bool worldPositionStays = false);

// Assets that are named by a number.
TexturePtr GetCharTexture(int charId);
Sprite GetSystemImage(std::string_view name);
// All characters share one.
Template GetCharacterModel(int number);
Template GetCharacterTemplate(int charId);
inline Template GetObjectMeshTemplate(std::string_view objectMeshPath) {
    return GetTemplate(objectMeshPath);
}
TexturePtr GetObjectMeshTexture(int objectMeshId);
TexturePtr GetTileTexture();

}  // namespace LocalApplication::ResourceManager

// Sprites by id, asset path or file, and objects that show them in the world.
#pragma once

#include "platform/graphics/SpriteRenderer.h"

namespace LocalApplication::SpriteUtil {

// Each gives an empty sprite when there is no such picture.
Sprite GetSprite(int imageId);
Sprite GetSpriteFromResource(std::string_view resourcePath);
Sprite GetSpriteFromFullPath(const std::string& fullPath);

// At the top of the scene, below a root of its own.
SpriteRenderer* CreateSpriteRenderer(const Sprite& sprite);
SpriteRenderer* CreateSpriteRendererFromResource(std::string_view resourcePath);
SpriteRenderer* CreateSpriteRendererFromFullPath(const std::string& fullPath);

template <class T>
T* CreateSpriteRendererFromFullPath(const std::string& fullPath) {
    const SpriteRenderer* renderer = CreateSpriteRendererFromFullPath(fullPath);
    return renderer ? renderer->Object().FindInChildren<T>() : nullptr;
}

// These make one only when `renderer` is empty.
void CreateSpriteRenderer(Ref<SpriteRenderer>& renderer, const Sprite& sprite);
void CreateSpriteRendererFromResource(Ref<SpriteRenderer>& renderer, std::string_view resourcePath);
void CreateSpriteRendererFromFullPath(Ref<SpriteRenderer>& renderer, const std::string& fullPath);

}  // namespace LocalApplication::SpriteUtil

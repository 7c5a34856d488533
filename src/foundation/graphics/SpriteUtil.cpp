#include "foundation/graphics/SpriteUtil.h"

#include "foundation/collections/ListExtensions.h"
#include "foundation/files/FileUtil.h"
#include "foundation/graphics/TextureUtil.h"
#include "foundation/resources/ImageId.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/resources/TemplateId.h"

namespace LocalApplication::SpriteUtil {

Sprite GetSprite(int imageId) {
    return GetSpriteFromResource(ListExtensionsLocal::Get(ImageId::all, imageId));
}

Sprite GetSpriteFromResource(std::string_view resourcePath) {
    return ResourceManager::GetSprite(resourcePath);
}

Sprite GetSpriteFromFullPath(const std::string& fullPath) {
    return TextureUtil::ToSprite(FileUtil::LoadPng(fullPath));
}

SpriteRenderer* CreateSpriteRenderer(const Sprite& sprite) {
    auto* renderer = Template::Find(TemplateId::DefaultSprite).Instantiate().FindInChildren<SpriteRenderer>();
    if (renderer && sprite) renderer->sprite = sprite;
    return renderer;
}

SpriteRenderer* CreateSpriteRendererFromResource(std::string_view resourcePath) {
    return CreateSpriteRenderer(GetSpriteFromResource(resourcePath));
}

SpriteRenderer* CreateSpriteRendererFromFullPath(const std::string& fullPath) {
    return CreateSpriteRenderer(GetSpriteFromFullPath(fullPath));
}

void CreateSpriteRenderer(Ref<SpriteRenderer>& renderer, const Sprite& sprite) {
    if (!renderer) renderer = CreateSpriteRenderer(sprite);
}

void CreateSpriteRendererFromResource(Ref<SpriteRenderer>& renderer, std::string_view resourcePath) {
    if (!renderer) renderer = CreateSpriteRendererFromResource(resourcePath);
}

void CreateSpriteRendererFromFullPath(Ref<SpriteRenderer>& renderer, const std::string& fullPath) {
    if (!renderer) renderer = CreateSpriteRendererFromFullPath(fullPath);
}

}  // namespace LocalApplication::SpriteUtil

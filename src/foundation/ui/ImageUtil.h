// Makes default images, and changes their sprites.
#pragma once

#include "foundation/scene/AnyObject.h"
#include "platform/ui/Image.h"

namespace LocalApplication {
namespace ImageUtil {

// Null when the template is missing. One with a sprite gets that sprite's size.
Image* CreateDefault(AnyObject parent = {});
Image* Create(const Sprite& sprite = {}, AnyObject parent = {});
Image* Create(std::string_view resourcePath, AnyObject parent = {});

// These make one only when `image` is empty, and tell whether they did.
bool TryCreateImage(Ref<Image>& image, const Sprite& sprite);
bool TryCreateImageFromResource(Ref<Image>& image, std::string_view resourcePath);
bool TryCreateImageFromFullPath(Ref<Image>& image, const std::string& fullPath);

}  // namespace ImageUtil

namespace UiImageExtensions {

// False, and no change, when there is no such picture.
bool SetSprite(Image& image, const Sprite& sprite, bool autoResize = true);
bool SetSprite(Image& image, int imageId);
bool SetSprite(Image& image, std::string_view resourcePath);
bool SetSpriteFromFullPath(Image& image, const std::string& fullPath);
void ResizeBySprite(Image& image);

}  // namespace UiImageExtensions
}  // namespace LocalApplication

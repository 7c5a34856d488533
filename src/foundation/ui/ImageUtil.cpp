#include "foundation/ui/ImageUtil.h"

#include "foundation/graphics/SpriteUtil.h"
#include "foundation/resources/TemplateId.h"
#include "foundation/ui/UIUtil.h"

namespace LocalApplication {

using SpriteUtil::GetSpriteFromFullPath;
using SpriteUtil::GetSpriteFromResource;

namespace ImageUtil {

Image* CreateDefault(AnyObject parent) {
    return UIUtil::Create<Image>(TemplateId::DefaultImage, parent);
}

Image* Create(const Sprite& sprite, AnyObject parent) {
    Image* image = CreateDefault(parent);
    if (image) UiImageExtensions::SetSprite(*image, sprite);
    return image;
}

Image* Create(std::string_view resourcePath, AnyObject parent) {
    return Create(GetSpriteFromResource(resourcePath), parent);
}

bool TryCreateImage(Ref<Image>& image, const Sprite& sprite) {
    if (image) return false;
    image = Create(sprite);
    return image;
}

bool TryCreateImageFromResource(Ref<Image>& image, std::string_view resourcePath) {
    return TryCreateImage(image, GetSpriteFromResource(resourcePath));
}

bool TryCreateImageFromFullPath(Ref<Image>& image, const std::string& fullPath) {
    return TryCreateImage(image, GetSpriteFromFullPath(fullPath));
}

}  // namespace ImageUtil

namespace UiImageExtensions {

bool SetSprite(Image& image, const Sprite& sprite, bool autoResize) {
    if (!sprite) return false;
    image.sprite = sprite;
    if (autoResize) ResizeBySprite(image);
    return true;
}

bool SetSprite(Image& image, int imageId) {
    return SetSprite(image, SpriteUtil::GetSprite(imageId));
}

bool SetSprite(Image& image, std::string_view resourcePath) {
    return SetSprite(image, GetSpriteFromResource(resourcePath));
}

bool SetSpriteFromFullPath(Image& image, const std::string& fullPath) {
    return SetSprite(image, GetSpriteFromFullPath(fullPath));
}

void ResizeBySprite(Image& image) {
    if (image.sprite) image.Object().Ui().sizeDelta = image.sprite.NativeSize();
}

}  // namespace UiImageExtensions
}  // namespace LocalApplication

// A sprite stretched over a rectangle, in nine slices when it has a border. Without a sprite, a plain colour.
// For a texture made at run time, use Sprite::Of.
#pragma once

#include "platform/graphics/Sprite.h"
#include "platform/ui/Graphic.h"

class Image : public Graphic {
public:
    NAMED_MEMBER_ENUM(Fill, None, Horizontal, Vertical, Radial90, Radial180, Radial360);

    static void Describe(Description<Image>& d);

    // Gives the rectangle the sprite's size. Does nothing without a sprite.
    void SetNativeSize();

    void DrawPicture(DrawList& list, const Brush& brush) override;

    Sprite sprite;
    // Fits the whole sprite into the rectangle.
    bool keepAspect = false;
    // Repeats the sprite at its own size. A sliced sprite knows by itself whether its edges repeat.
    bool tiled = false;

    // Shows only `fillAmount` of the picture.
    Fill fill = Fill::None;
    float fillAmount = 1;
    // The side that the fill starts from; for Radial90 the corner that it turns around.
    Anchor fillOrigin = Anchor::LowerLeft;
    bool clockwise = true;

private:
    void Draw(DrawList& list, const Brush& brush, const Sprite& shown, Color tint);
    Sprite Silhouette();

    // Made when first needed, and again when the sprite's texture has changed.
    std::shared_ptr<const Texture> silhouette;
    std::weak_ptr<const Texture> silhouetteSource;
};

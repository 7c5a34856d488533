// The surface that a postcard's images are laid on, one over the other. It starts black; pixel (0, 0) is at
// the bottom left.
#pragma once

#include <vector>

#include "platform/graphics/Bitmap.h"

class PostcardCanvas {
public:
    // The part of the canvas that an image's position counts from.
    enum class Pivot { NONE = -1, Default, Center, Up, Down, Left, Right };

    explicit PostcardCanvas(Size size) : size(size), colours(size.x * size.y, Vec3(0)) {}

    // The bottom left corner of an image that is placed at fixPos.
    Vec2 GetPivotPos(Size image, Vec2 fixPos, Pivot pivot) const;
    // Blends the image in, with its bottom left corner at fixPos. What overhangs is cut off.
    void MargeColor(const Bitmap& addTex, Vec2 fixPos);
    Bitmap ToBitmap() const;

private:
    Size size;
    // From 0 to 255, and unrounded, so that many faint layers still add up.
    std::vector<Vec3> colours;
};

// Draws a frame on the processor, with the filtering and blending that a graphics card would use.
#pragma once

#include "platform/graphics/DrawList.h"

// A tint as it is applied to premultiplied pixels.
Pixel Premultiply(Color color);

// `density` is the result's pixels per screen pixel.
Bitmap Rasterise(const DrawList& frame, Size size, float density = 1);

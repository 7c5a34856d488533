// Tells in which of four directions a movement goes.
#pragma once

#include "foundation/util/Vectors.h"
#include "platform/core/Enum.h"

namespace LocalApplication {

// Unknown is a movement in no clear direction, and Empty is no movement.
NAMED_ENUM(Arrow, Up = 1, Down, Left, Right, Unknown, Empty);

namespace Util {

// A vector that is normalised whenever it is set.
class Direction {
public:
    Direction(Vec3 v) : unit(Normalized(v)) {}
    const Vec3& operator*() const { return unit; }

private:
    Vec3 unit;
};

// What counts as each direction. They can be turned to suit a slanted view.
inline Direction FlickUpBase = Vec3(0, 1, 0);
inline Direction FlickDownBase = Vec3(0, -1, 0);
inline Direction FlickLeftBase = Vec3(-1, 0, 0);
inline Direction FlickRightBase = Vec3(1, 0, 0);

// Centres each of the four between its neighbours.
void NoramlizeFlickBase();

// The direction whose sector, `degree` wide, holds v. Where two overlap, up and down win.
Arrow GetVectorArrowDirection(Vec3 v, int degree = 90);

}  // namespace Util
}  // namespace LocalApplication

// Scaling a size while keeping its proportions.
#pragma once

#include "platform/core/Math.h"

namespace LocalApplication::Util {

// The longer side becomes `max`. The forms that take ints round the shorter one.
float CalcSameRatioWidthByMaxf(float width, float height, float max);
float CalcSameRatioHeightByMaxf(float width, float height, float max);
Vec2 CalcSameRatioSizeByMax(float width, float height, float max);
int CalcSameRatioWidthByMax(int width, int height, int max);
int CalcSameRatioHeightByMax(int width, int height, int max);
Vec2 CalcSameRatioSizeByMax(int width, int height, int max);

// The largest size that fits inside the target, and inside `max` too.
Vec2 CalcInscribedSize(Vec2 source, Vec2 target);
Vec2 CalcInscribedSize(Vec2 source, Vec2 target, Vec2 max);
// The smallest size that covers the target.
Vec2 CalcCircumscribedSize(Vec2 source, Vec2 target);
// The longer side becomes that of the target, but no more than `max`.
Vec2 CalcCircumscribedSize(Vec2 source, Vec2 target, float max);

}  // namespace LocalApplication::Util

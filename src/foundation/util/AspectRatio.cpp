#include "foundation/util/AspectRatio.h"

#include <glm/common.hpp>

#include "foundation/util/Vectors.h"

namespace LocalApplication::Util {
namespace {

// A side of no length has no ratio of its own, so the other one decides.
Vec2 Ratios(Vec2 source, Vec2 target) {
    if (source.x != 0 && source.y != 0) return target / source;
    if (source.x != 0) return Vec2(target.x / source.x);
    return Vec2(source.y != 0 ? target.y / source.y : 0);
}

}  // namespace

float CalcSameRatioWidthByMaxf(float width, float height, float max) {
    return width < height && height != 0 ? width * max / height : max;
}

float CalcSameRatioHeightByMaxf(float width, float height, float max) {
    return CalcSameRatioWidthByMaxf(height, width, max);
}

Vec2 CalcSameRatioSizeByMax(float width, float height, float max) {
    return {CalcSameRatioWidthByMaxf(width, height, max), CalcSameRatioHeightByMaxf(width, height, max)};
}

int CalcSameRatioWidthByMax(int width, int height, int max) {
    return RoundToInt(CalcSameRatioWidthByMaxf(width, height, max));
}

int CalcSameRatioHeightByMax(int width, int height, int max) {
    return CalcSameRatioWidthByMax(height, width, max);
}

Vec2 CalcSameRatioSizeByMax(int width, int height, int max) {
    return Vec2(CalcSameRatioWidthByMax(width, height, max), CalcSameRatioHeightByMax(width, height, max));
}

Vec2 CalcInscribedSize(Vec2 source, Vec2 target) {
    return source * Min(Ratios(source, target));
}

Vec2 CalcInscribedSize(Vec2 source, Vec2 target, Vec2 max) {
    return CalcInscribedSize(source, glm::min(target, max));
}

Vec2 CalcCircumscribedSize(Vec2 source, Vec2 target) {
    return source * Max(Ratios(source, target));
}

Vec2 CalcCircumscribedSize(Vec2 source, Vec2 target, float max) {
    return CalcSameRatioSizeByMax(source.x, source.y, std::min(Max(target), max));
}

}  // namespace LocalApplication::Util

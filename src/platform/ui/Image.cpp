/*
 * Turns a sprite or plain colour, a rectangle and a fill setting into quads on the draw list.
 * DrawPicture calls Draw once for the backing, if there is one, and once for the picture. Draw
 * first settles the rectangle and the window that a straight fill leaves open, then picks one
 * stretched piece, a tiling or nine slices. All of these end in Painter::Piece, which cuts each
 * quad to the window. A radial fill instead draws one whole quad and has CutSector replace it by
 * triangles.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <numbers>

#include "platform/graphics/DrawList.h"
#include "platform/scene/Description.h"

namespace {

constexpr float FullTurn = 2 * std::numbers::pi_v<float>;

// A stretch of one axis, in the sprite and in the rectangle.
struct Band {
    float source, sourceLength;
    float target, targetLength;
};

// Draws pieces of a sprite, as far as they lie in a window.
struct Painter {
    void Piece(const Band& x, const Band& y) const {
        const Rect target{{x.target, y.target}, {x.targetLength, y.targetLength}};
        if (target.Empty()) return;
        Rect source{{x.source, y.source}, {x.sourceLength, y.sourceLength}};
        const Rect shown = window ? target.Intersection(*window) : target;
        if (shown.Empty()) return;
        const Vec2 ratio = source.size / target.size;
        // Cuts the source in proportion: if 50 sprite units fill 100 and the window shows 50 to
        // 75, the source runs from 25 for 12.5.
        source = {source.min + (shown.min - target.min) * ratio, shown.size * ratio};
        list.Add(sprite, source, shown, placement, color, clip);
    }

    void Repeated(const Band& x, const Band& y, Size copies) const {
        for (int row = 0; row < copies.y; ++row)
            for (int column = 0; column < copies.x; ++column)
                Piece(Share(x, column, copies.x), Share(y, row, copies.y));
    }

    // Only the target is divided, so each copy shows the whole source stretch: the third of 4
    // copies over 100 units starts at 50 and is 25 long.
    static Band Share(Band band, int index, int count) {
        band.targetLength /= static_cast<float>(count);
        band.target += band.targetLength * static_cast<float>(index);
        return band;
    }

    DrawList& list;
    const Sprite& sprite;
    Affine placement;
    Color color;
    std::optional<Rect> clip;
    std::optional<Rect> window;
};

Band Whole(const Sprite& sprite, const Rect& rect, Axis axis) {
    return {0, sprite.NativeSize()[axis], rect.min[axis], rect.size[axis]};
}

// The borders give way when there is less room than they need.
std::array<Band, 3> Slice(const Band& whole, float before, float after) {
    // Borders of 20 and 30 in a width of 25 are halved to 10 and 15, which leaves the middle empty
    // for Piece to skip. The lower bound of 1 avoids a division by zero when there are no borders.
    const float squeeze = std::min(1.f, whole.targetLength / std::max(before + after, 1.f));
    const float start = before * squeeze, end = whole.targetLength - after * squeeze;
    return {{{0, before, whole.target, start},
             {before, whole.sourceLength - before - after, whole.target + start, end - start},
             {whole.sourceLength - after, after, whole.target + end, after * squeeze}}};
}

// Rounds to whole copies that are then stretched to fit, so no copy is cut: 100 units with a
// source of 30 get 3 copies of 33.3.
int CopiesToFill(const Band& band) {
    return std::max(1, static_cast<int>(std::lround(band.targetLength / std::max(band.sourceLength, 1.f))));
}

void DrawSliced(const Painter& painter, const Rect& rect, bool repeatEdges) {
    const Margins& border = painter.sprite.border;
    const auto columns = Slice(Whole(painter.sprite, rect, AxisX), border.left, border.right);
    const auto rows = Slice(Whole(painter.sprite, rect, AxisY), border.bottom, border.top);
    const bool wide = border.left + border.right > 0, tall = border.bottom + border.top > 0;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Inside a whole frame the middle is flat, and one stretched piece will do.
            const bool repeats = repeatEdges && !(wide && tall && row == 1 && column == 1);
            painter.Repeated(columns[column], rows[row],
                             {repeats && wide && column == 1 ? CopiesToFill(columns[1]) : 1,
                              repeats && tall && row == 1 ? CopiesToFill(rows[1]) : 1});
        }
    }
}

void DrawTiled(Painter painter, const Rect& rect) {
    const Vec2 tile = glm::max(painter.sprite.NativeSize(), Vec2(1));
    const Vec2 copies = glm::ceil(rect.size / tile);
    // Whole tiles may reach past the rectangle, and the window trims them: 100 units with a tile
    // of 30 take 4 tiles over 120, the last one cut to 10.
    const Rect covered{rect.min, tile * copies};
    painter.window = painter.window.value_or(rect);
    painter.Repeated(Whole(painter.sprite, covered, AxisX), Whole(painter.sprite, covered, AxisY),
                     Size(copies));
}

Rect FittedInto(const Rect& rect, Vec2 shape, Vec2 pivot) {
    const Vec2 size = shape * std::min(rect.size.x / shape.x, rect.size.y / shape.y);
    return {rect.min + (rect.size - size) * pivot, size};
}

Rect PartOf(Rect rect, Axis axis, float amount, Vec2 origin) {
    // Moves the near edge so that the part stays at the origin's side: a quarter with origin 1
    // starts at 0.75 of the size.
    rect.min[axis] += rect.size[axis] * (1 - amount) * origin[axis];
    rect.size[axis] *= amount;
    return rect;
}

// Where a ray from a point of the unit square leaves it.
Vec2 EdgePoint(Vec2 from, float angle) {
    const Vec2 direction(std::cos(angle), std::sin(angle));
    // Longer than the unit square's diagonal, so an edge comes first. An axis that the ray hardly
    // moves along is passed over, as dividing by it would blow up.
    float distance = 2;
    for (const Axis axis : {AxisX, AxisY})
        if (std::abs(direction[axis]) > 1e-4f)
            distance = std::min(distance, ((direction[axis] > 0 ? 1.f : 0.f) - from[axis]) / direction[axis]);
    return from + direction * distance;
}

// Replaces the last quad of the list by the triangles of a sector of it.
void CutSector(DrawList& list, const Image& image) {
    const DrawCommand whole = std::move(list.commands.back());
    list.commands.pop_back();

    const bool full = image.fill == Image::Fill::Radial360;
    const float span = full ? FullTurn : image.fill == Image::Fill::Radial180 ? FullTurn / 2 : FullTurn / 4;
    const Vec2 origin = AnchorPoint(image.fillOrigin), hub = full ? Vec2(0.5f) : origin;
    const float sense = image.clockwise ? -1 : 1;
    // The first part points from the origin to the centre, and half the span against the sense
    // leads back to where the fill begins: Radial90 at the lower left, clockwise, starts at 45 +
    // 45 = 90 degrees.
    const float start = std::atan2(0.5f - origin.y, 0.5f - origin.x) - sense * span / 2;
    const float sweep = span * image.fillAmount;

    std::vector<float> turns{0, sweep};
    // The outline bends at the corners, so each one that the sweep passes must end a triangle. In
    // that example an amount of 0.75 sweeps 67.5 degrees and passes the upper right corner at 45,
    // so the triangles split there. A turn listed twice gives only a triangle without area.
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const float angle = std::atan2(corner.y - hub.y, corner.x - hub.x);
        const float turn = glm::mod((angle - start) * sense, FullTurn);
        if (turn < sweep) turns.push_back(turn);
    }
    std::ranges::sort(turns);

    const auto within = [](const std::array<Vec2, 4>& quad, Vec2 point) {
        return quad[0] + (quad[1] - quad[0]) * point.x + (quad[3] - quad[0]) * point.y;
    };
    for (std::size_t i = 1; i < turns.size(); ++i) {
        const Vec2 from = EdgePoint(hub, start + sense * turns[i - 1]),
                   to = EdgePoint(hub, start + sense * turns[i]);
        // A command has four corners, so the last point is doubled to make a triangle.
        const std::array points{hub, from, to, to};
        DrawCommand& triangle = list.commands.emplace_back(whole);
        for (std::size_t corner = 0; corner < points.size(); ++corner) {
            triangle.corners[corner] = within(whole.corners, points[corner]);
            triangle.uv[corner] = within(whole.uv, points[corner]);
        }
    }
}

// Leaves out what is as faint as a shadow.
Bitmap SolidPartInWhite(Bitmap picture) {
    // An alpha of 96 or less turns to 0, 176 to 128, and 255 stays.
    constexpr int Shadow = 96;
    for (Pixel& pixel : picture.Pixels())
        pixel = {255, 255, 255,
                 static_cast<std::uint8_t>(std::max(pixel.a - Shadow, 0) * 255 / (255 - Shadow))};
    return picture;
}

}  // namespace

void Image::Describe(Description<Image>& d) {
    d.Base<Graphic>();
    d.Field("sprite", &Image::sprite);
    d.Field("keepAspect", &Image::keepAspect);
    d.Field("tiled", &Image::tiled);
    d.Field("fill", &Image::fill);
    d.Field("fillAmount", &Image::fillAmount);
    d.Field("fillOrigin", &Image::fillOrigin);
    d.Field("clockwise", &Image::clockwise);
}

void Image::SetNativeSize() {
    if (sprite) Object().Ui().SetExtent(sprite.NativeSize());
}

void Image::DrawPicture(DrawList& list, const Brush& brush) {
    if (brush.backing.a > 0 && color.a > 0)
        Draw(list, brush, Silhouette(), brush.backing.WithAlpha(brush.backing.a * color.a));
    Draw(list, brush, brush.face ? *brush.face : sprite, color * brush.tint);
}

Sprite Image::Silhouette() {
    if (!sprite) return {};
    // The weak pointer neither keeps the old texture alive nor matches a new one once the old is
    // gone, so a change is noticed.
    if (silhouetteSource.lock() != sprite.texture) {
        silhouetteSource = sprite.texture;
        silhouette = std::make_shared<Texture>(SolidPartInWhite(*sprite.texture->Pixels()));
    }
    Sprite white = sprite;
    white.texture = silhouette;
    return white;
}

void Image::Draw(DrawList& list, const Brush& brush, const Sprite& shown, Color tint) {
    const bool partial = fill != Fill::None && fillAmount < 1;
    if (tint.a <= 0 || brush.rect.Empty() || (partial && fillAmount <= 0)) return;
    if (brush.clip && brush.Placement().Bounds(brush.rect).Intersection(*brush.clip).Empty()) return;

    const bool fitted = shown && keepAspect;
    const Rect rect = fitted ? FittedInto(brush.rect, shown.NativeSize(), Object().Ui().pivot) : brush.rect;
    Painter painter{list, shown, brush.Placement(), tint, brush.clip};
    const bool straight = fill == Fill::Horizontal || fill == Fill::Vertical;
    if (partial && straight)
        painter.window =
            PartOf(rect, fill == Fill::Horizontal ? AxisX : AxisY, fillAmount, AnchorPoint(fillOrigin));

    const bool radial = partial && !straight;
    // CutSector can only cut a single quad, so a radial fill passes over border and tiling, as
    // does a fitted sprite.
    if (radial || !shown || fitted || (shown.border == Margins{} && !tiled)) {
        const auto before = list.commands.size();
        painter.Piece(Whole(shown, rect, AxisX), Whole(shown, rect, AxisY));
        // Piece adds nothing for an empty rectangle, and then the last command would belong to
        // something else.
        if (radial && list.commands.size() > before) CutSector(list, *this);
    } else if (shown.border == Margins{}) {
        DrawTiled(painter, rect);
    } else {
        DrawSliced(painter, rect, tiled || shown.tile);
    }
}

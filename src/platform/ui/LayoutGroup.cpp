/*
 * Computes lengths and positions for child objects, one axis at a time. A group asks each child
 * for a length through its LayoutElement, SizeFitter or content, and then writes the result into
 * the child's rectangle. Content may itself be a group, so Preferred can recurse down the tree.
 * The x axis has to be arranged before y, since heights can depend on widths.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Description.h"
#include "platform/ui/Image.h"

namespace {

// A disabled component counts as absent.
template <class T>
const T* FindEnabled(const SceneObject& object) {
    const T* component = object.Find<T>();
    return component && component->Enabled() ? component : nullptr;
}

void ForEachPlaced(const SceneObject& group, auto visit) {
    for (int i = 0; i < group.ChildCount(); ++i) {
        SceneObject& child = group.Child(i);
        if (!child.ActiveSelf() || !child.HasRect()) continue;
        const auto* element = FindEnabled<LayoutElement>(child);
        if (!element || !element->ignore) visit(child, element);
    }
}

// The first enabled widget that has a preferred length decides, in component order; later ones are
// not asked.
std::optional<float> ContentLength(const SceneObject& object, Axis axis) {
    for (const auto& component : object.Components())
        if (const auto* widget = dynamic_cast<const Widget*>(component.get()); widget && widget->Enabled())
            if (const auto length = widget->Preferred(axis)) return length;
    return std::nullopt;
}

// The minimum is applied last and wins a conflict: with a minimum of 50 and a maximum of 30, a
// length of 40 becomes 30 and then 50. A negative maximum sets no limit.
float Bounded(float length, const LayoutElement* element, Axis axis) {
    if (!element) return length;
    if (element->maxSize[axis] >= 0) length = std::min(length, element->maxSize[axis]);
    return std::max(length, element->minSize[axis]);
}

// The length that an object's element or fitter asks for, or with `fit` its content.
std::optional<float> AskedLength(const SceneObject& object, const LayoutElement* element, Axis axis,
                                 bool fit) {
    const auto* fitter = FindEnabled<SizeFitter>(object);
    const auto mode = fitter ? fitter->Mode(axis) : SizeFitter::Fit::None;
    // Minimum mode goes before the element's preferred size. Without an element there is no
    // minimum to take, and the mode acts like Preferred.
    if (mode == SizeFitter::Fit::Minimum && element) return element->minSize[axis];
    if (element && element->preferredSize[axis] >= 0) return element->preferredSize[axis];
    if (mode == SizeFitter::Fit::None) return fit ? ContentLength(object, axis) : std::nullopt;
    if (const auto length = ContentLength(object, axis)) return length;
    // The sprite's own size is the last resort, for a fitter whose object has no content length.
    const auto* image = object.Find<Image>();
    return image && image->sprite ? std::optional(image->sprite.NativeSize()[axis]) : std::nullopt;
}

// When the anchors coincide, the delta is the length itself. When they are apart, the rectangle
// also stretches with its parent, so only the difference is added: going from an extent of 200 to
// 150 turns a delta of -20 into -70. Differences up to 0.01 are ignored, so rounding does not keep
// nudging the rectangle.
void SetLength(UiRect& rect, Axis axis, float length) {
    if (rect.anchorMin[axis] == rect.anchorMax[axis])
        rect.sizeDelta[axis] = length;
    else if (const float change = length - rect.Extent()[axis]; std::abs(change) > 0.01f)
        rect.sizeDelta[axis] += change;
}

// `start` counts from the parent's left or top edge.
void Place(SceneObject& child, Axis axis, float start, float length) {
    UiRect& rect = child.Ui();
    const float parent = child.Parent()->Ui().Extent()[axis];
    // Rectangles count y upwards, while `start` counts down from the top. In a parent 100 high, a
    // start of 10 and a length of 30 give a low edge of 60.
    const float low = axis == AxisX ? start : parent - start - length;
    const float anchor = std::lerp(rect.anchorMin[axis], rect.anchorMax[axis], rect.pivot[axis]);
    SetLength(rect, axis, length);
    // The position runs from the anchor point to the pivot. In a parent 200 wide with anchors and
    // pivot at 0.5, a child 50 wide that starts at 20 gets 20 + 25 - 100 = -55.
    rect.anchoredPosition[axis] = low + length * rect.pivot[axis] - parent * anchor;
}

}  // namespace

void LayoutGroup::Describe(Description<LayoutGroup>& d) {
    d.Field("padding", &LayoutGroup::padding);
    d.Field("alignment", &LayoutGroup::alignment);
}

float LayoutGroup::Padding(Axis axis) const {
    return axis == AxisX ? padding.left + padding.right : padding.top + padding.bottom;
}

float LayoutGroup::Room(Axis axis) const {
    return Object().Ui().Extent()[axis] - Padding(axis);
}

// With a room of 300, a length of 200 and a centred alignment, the start is 50 past the padding.
// Content longer than the room makes the spare negative, so centred content overflows equally on
// both sides.
float LayoutGroup::AlignedStart(Axis axis, float length) const {
    const float spare = Room(axis) - length;
    const Vec2 point = AnchorPoint(alignment);
    return axis == AxisX ? padding.left + spare * point.x : padding.top + spare * (1 - point.y);
}

void LinearLayout::Describe(Description<LinearLayout>& d) {
    d.Base<LayoutGroup>();
    d.Field("spacing", &LinearLayout::spacing);
    d.Field("stretch", &LinearLayout::stretch);
    d.Field("fitChildren", &LinearLayout::fitChildren);
}

// A length that this group handed out is never taken for the child's own, or it could only grow.
std::vector<LinearLayout::Slot> LinearLayout::Slots(Axis axis) const {
    std::vector<Slot> slots;
    slots.reserve(Object().ChildCount());
    ForEachPlaced(Object(), [&](SceneObject& child, const LayoutElement* element) {
        const float flexible = element && axis == along ? element->flexible : 0;
        const bool handedOut = axis == along ? flexible > 0 : stretch;
        const bool fit = axis == along ? fitChildren && !handedOut : stretch;
        // A child that is handed its length and asks for none counts as 0 here. Its present extent
        // would include the share from the previous arrangement.
        const float length =
            AskedLength(child, element, axis, fit).value_or(handedOut ? 0 : child.Ui().Extent()[axis]);
        slots.push_back({&child, Bounded(length, element, axis), flexible});
    });
    return slots;
}

// Starting at minus one spacing cancels the gap after the last child: lengths 30 and 40 with a
// spacing of 10 give 80.
float LinearLayout::Total(const std::vector<Slot>& slots) const {
    float total = slots.empty() ? 0 : -spacing;
    for (const Slot& slot : slots) total += slot.length + spacing;
    return total;
}

std::optional<float> LinearLayout::Preferred(Axis axis) const {
    const auto slots = Slots(axis);
    // The empty case has to leave here, because std::ranges::max needs at least one element.
    if (axis == along || slots.empty()) return Padding(axis) + Total(slots);
    return Padding(axis) + std::ranges::max(slots, {}, &Slot::length).length;
}

void LinearLayout::Arrange(Axis axis) {
    if (axis != along && stretch) {
        return ForEachPlaced(Object(), [&](SceneObject& child, const LayoutElement* element) {
            // An element's maximum can keep the child shorter than the room, and then the
            // alignment decides where it sits.
            const float length = Bounded(Room(axis), element, axis);
            Place(child, axis, AlignedStart(axis, length), length);
        });
    }
    auto slots = Slots(axis);
    if (axis != along) {
        for (const Slot& slot : slots) Place(*slot.child, axis, AlignedStart(axis, slot.length), slot.length);
        return;
    }

    float shares = 0;
    for (const Slot& slot : slots) shares += slot.flexible;
    // Spare room is split in proportion to `flexible`: 90 left over with shares of 1 and 2 adds 30
    // and 60. When the children already overflow, nothing is shared out and none of them shrinks.
    if (const float spare = Room(axis) - Total(slots); spare > 0 && shares > 0)
        for (Slot& slot : slots) slot.length += spare * slot.flexible / shares;

    // The total is taken again because the shares may have changed the lengths.
    float start = AlignedStart(axis, Total(slots));
    for (const Slot& slot : slots) {
        Place(*slot.child, axis, start, slot.length);
        start += slot.length + spacing;
    }
}

void GridLayout::Describe(Description<GridLayout>& d) {
    d.Base<LayoutGroup>();
    d.Field("cellSize", &GridLayout::cellSize);
    d.Field("spacing", &GridLayout::spacing);
    d.Field("columns", &GridLayout::columns);
    d.Field("rows", &GridLayout::rows);
}

Size GridLayout::Cells() const {
    int count = 0;
    ForEachPlaced(Object(), [&count](SceneObject&, const LayoutElement*) { ++count; });
    // Rounds up, so 7 children in 3 rows need 3 columns. `rows` counts only when `columns` is not
    // given.
    if (columns <= 0 && rows > 0) return {(count + rows - 1) / rows, rows};
    // A row of n cells has n - 1 gaps, so one spacing is added to the room before dividing. A room
    // of 320 with cells of 100 and a spacing of 10 gives 330.01 / 110, which is 3 columns. The
    // 0.01 absorbs rounding, and the lower bound of 1 prevents a division by zero.
    const float fitting = (Room(AxisX) + spacing.x + 0.01f) / std::max(cellSize.x + spacing.x, 1.f);
    const int across = columns > 0 ? columns : std::max(1, static_cast<int>(fitting));
    return {across, (count + across - 1) / across};
}

// Three cells of 100 with a spacing of 10 span 320. No cells span 0 rather than minus one spacing.
float GridLayout::Span(Axis axis, int cells) const {
    return cells == 0 ? 0 : static_cast<float>(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis];
}

std::optional<float> GridLayout::Preferred(Axis axis) const {
    return Padding(axis) + Span(axis, Cells()[axis]);
}

void GridLayout::Arrange(Axis axis) {
    const Size cells = Cells();
    const float start = AlignedStart(axis, Span(axis, cells[axis]));
    // This has to be the same test as in Cells, or the indices would not match the counted grid.
    const bool byColumns = columns <= 0 && rows > 0;
    int index = 0;
    ForEachPlaced(Object(), [&](SceneObject& child, const LayoutElement*) {
        // With 3 rows filled by column, index 5 lands in column 1, row 2; with 3 columns filled by
        // row, in column 2, row 1.
        const Vec2 cell =
            byColumns ? Size(index / rows, index % rows) : Size(index % cells.x, index / cells.x);
        Place(child, axis, start + cell[axis] * (cellSize[axis] + spacing[axis]), cellSize[axis]);
        ++index;
    });
}

void LayoutElement::Describe(Description<LayoutElement>& d) {
    d.Field("minSize", &LayoutElement::minSize);
    d.Field("preferredSize", &LayoutElement::preferredSize);
    d.Field("maxSize", &LayoutElement::maxSize);
    d.Field("flexible", &LayoutElement::flexible);
    d.Field("ignore", &LayoutElement::ignore);
}

void SizeFitter::Describe(Description<SizeFitter>& d) {
    d.Field("width", &SizeFitter::width);
    d.Field("height", &SizeFitter::height);
}

// Keeps the present size when neither the element, the content nor a sprite gives a length.
void SizeFitter::Arrange(Axis axis) {
    if (Mode(axis) == Fit::None) return;
    const auto* element = FindEnabled<LayoutElement>(Object());
    if (const auto length = AskedLength(Object(), element, axis, true))
        SetLength(Object().Ui(), axis, Bounded(*length, element, axis));
}

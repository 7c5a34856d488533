// Components that place and size objects in every frame, just before drawing. Interface::ArrangeNow does it
// at once.
#pragma once

#include "platform/ui/Widget.h"

// Places the active children that have a rectangle.
class LayoutGroup : public Widget {
public:
    static void Describe(Description<LayoutGroup>& d);

    Margins padding;
    // Where the children gather when there is room to spare.
    Anchor alignment = Anchor::UpperCenter;

protected:
    float Padding(Axis axis) const;
    float Room(Axis axis) const;
    // From the left or the top edge to the start of something that long.
    float AlignedStart(Axis axis, float length) const;
};

// A row or a column. Children keep their own size unless a field here, a SizeFitter or a LayoutElement gives
// another.
class LinearLayout : public LayoutGroup {
public:
    static void Describe(Description<LinearLayout>& d);

    void Arrange(Axis axis) override;
    std::optional<float> Preferred(Axis axis) const override;

    float spacing = 0;
    // Children fill the column's width or the row's height.
    bool stretch = false;
    // Along the column or row, labels and groups among the children take the room that they need.
    bool fitChildren = false;

protected:
    explicit LinearLayout(Axis along) : along(along) {}

private:
    struct Slot {
        SceneObject* child;
        float length, flexible;
    };

    std::vector<Slot> Slots(Axis axis) const;
    float Total(const std::vector<Slot>& slots) const;

    Axis along;
};

class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(AxisY) {}
};

class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(AxisX) { alignment = Anchor::MiddleCenter; }
};

// Equal cells, row by row; column by column when only `rows` is given.
class GridLayout : public LayoutGroup {
public:
    static void Describe(Description<GridLayout>& d);

    void Arrange(Axis axis) override;
    std::optional<float> Preferred(Axis axis) const override;

    Vec2 cellSize{100, 100};
    Vec2 spacing{};
    // With neither, as many columns as fit.
    int columns = 0;
    int rows = 0;

private:
    Size Cells() const;
    float Span(Axis axis, int cells) const;
};

// Overrides what a layout group or a fitter would make of its object. A negative size is not given.
class LayoutElement : public Component {
public:
    static void Describe(Description<LayoutElement>& d);

    Vec2 minSize{0, 0};
    Vec2 preferredSize{-1, -1};
    Vec2 maxSize{-1, -1};
    // Its share of the room that is left over in a row or column.
    float flexible = 0;
    // The group leaves it alone.
    bool ignore = false;
};

// Sizes its object, around the pivot, to its label, its layout group or else its image.
class SizeFitter : public Widget {
public:
    NAMED_MEMBER_ENUM(Fit, None, Minimum, Preferred);

    static void Describe(Description<SizeFitter>& d);

    Fit Mode(Axis axis) const { return axis == AxisX ? width : height; }
    void Arrange(Axis axis) override;
    bool SizesItsObject() const override { return true; }

    Fit width = Fit::None;
    Fit height = Fit::None;
};

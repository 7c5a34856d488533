/*
 * The constructor builds a column with two prototypes in it, a button and a row, and the other
 * methods only clone them. Buttons therefore appear in the order of the calls.
 */
#include "debug/scenes/ButtonColumn.h"

#include "foundation/scene/RectTransformExtensions.h"
#include "foundation/scene/SceneObjectExtensions.h"
#include "foundation/ui/ButtonExtensions.h"
#include "foundation/ui/ButtonUtil.h"
#include "foundation/ui/LayoutGroupUtil.h"
#include "foundation/util/Objects.h"
#include "platform/ui/Label.h"

using namespace LocalApplication;

ButtonColumn::ButtonColumn(std::optional<float> side, AnyObject parent) {
    const VerticalLayout& column = LayoutGroupUtil::CreateForVerticalDebugButtons(parent);

    button = &ButtonUtil::Create(column).Object();
    if (side) RectTransformExtensions::SetSizeRt(button, *side);
    // The captions bring their own line breaks.
    ButtonExtensions::GetText(button->Get<Button>())->wrap = false;
    // Comes after the size and the wrapping are set, so that the copies take these over.
    ComponentExtensions::SetAsPrototype(button);

    HorizontalLayout& group = LayoutGroupUtil::CreateHorizontal(column);
    group.spacing = column.spacing;
    LayoutGroupExtensions::SetPreferredSizeFit(group);
    row = &group.Object();
    ComponentExtensions::SetAsPrototype(row);
}

void ButtonColumn::Add(const std::string& label, Action action) const {
    SceneObject& copy = Util::Clone(*button);
    copy.name = label;
    std::erase(copy.name, '\n');
    ButtonExtensions::SetText(copy.Get<Button>(), label);
    ButtonExtensions::SetOnClickListener(&copy.Get<Button>(), std::move(action));
}

void ButtonColumn::AddRow(const std::vector<Entry>& entries) const {
    // A copy lands beside its prototype, so the button prototype moves into the new row while Add
    // fills it. It then returns to the column, or later single buttons would end up in this row.
    button->SetParent(&Util::Clone(*row));
    for (const Entry& entry : entries) Add(entry.label, entry.action);
    button->SetParent(row->Parent());
}

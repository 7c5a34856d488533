#include "foundation/ui/LayoutGroupUtil.h"

#include "foundation/resources/TemplateId.h"
#include "foundation/scene/RectTransformExtensions.h"
#include "foundation/ui/UIUtil.h"

namespace LocalApplication {
namespace LayoutGroupUtil {

VerticalLayout& CreateVertical(AnyObject parent) {
    return UIUtil::CreateDefault<VerticalLayout>(TemplateId::DefaultVerticalLayoutGroup, parent);
}

HorizontalLayout& CreateHorizontal(AnyObject parent) {
    return UIUtil::CreateDefault<HorizontalLayout>(TemplateId::DefaultHorizontalLayoutGroup, parent);
}

GridLayout& CreateGrid(AnyObject parent) {
    return UIUtil::CreateDefault<GridLayout>(TemplateId::DefaultGridLayoutGroup, parent);
}

VerticalLayout& CreateForVerticalDebugButtons(AnyObject parent) {
    constexpr float Gap = 5;
    VerticalLayout& group = CreateVertical(parent);
    RectTransformExtensions::SetXYRt(group, -Gap, -Gap, Anchor::UpperRight);
    group.spacing = Gap;
    group.alignment = Anchor::UpperRight;
    LayoutGroupExtensions::SetPreferredSizeFit(group);
    return group;
}

}  // namespace LayoutGroupUtil

namespace LayoutGroupExtensions {

void SetPadding(LayoutGroup& group, float left, float right, float top, float bottom) {
    group.padding = {left, top, right, bottom};
}

void SetFitModeW(LayoutGroup& group, SizeFitter::Fit fitMode) {
    if (auto* fitter = group.Object().Find<SizeFitter>()) fitter->width = fitMode;
}

void SetFitModeH(LayoutGroup& group, SizeFitter::Fit fitMode) {
    if (auto* fitter = group.Object().Find<SizeFitter>()) fitter->height = fitMode;
}

void SetFitMode(LayoutGroup& group, SizeFitter::Fit fitMode) {
    SetFitModeW(group, fitMode);
    SetFitModeH(group, fitMode);
}

}  // namespace LayoutGroupExtensions
}  // namespace LocalApplication

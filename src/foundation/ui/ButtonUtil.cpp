#include "foundation/ui/ButtonUtil.h"

#include "foundation/resources/TemplateId.h"
#include "foundation/ui/ButtonExtensions.h"
#include "foundation/ui/UIUtil.h"
#include "foundation/util/Objects.h"

namespace LocalApplication::ButtonUtil {

void SetDefaultSize(int width, int height) {
    DefaultWidth = width;
    DefaultHeight = height;
}

Button& CreateDefault(AnyObject parent) {
    auto& button = UIUtil::CreateDefault<Button>(TemplateId::DefaultButton, parent);
    UIUtil::SetUiSize(button, DefaultWidth, DefaultHeight);
    return button;
}

void SetButtonOnClickListener(AnyObject object, Action action) {
    ButtonExtensions::SetOnClickListener(object.FindInChildren<Button>(), std::move(action));
}

void AddButtonOnClickListener(AnyObject object, Action action) {
    if (auto* button = object.FindInChildren<Button>()) button->onClick.Add(std::move(action));
}

void AddButtonOnClickListener(std::string_view name, Action action) {
    if (auto* button = Util::FindComponent<Button>(name)) button->onClick.Add(std::move(action));
}

}  // namespace LocalApplication::ButtonUtil

#include "foundation/ui/UIUtil.h"

#include "foundation/resources/TemplateId.h"
#include "foundation/scene/RectTransformExtensions.h"
#include "foundation/util/MainCanvas.h"
#include "foundation/util/Objects.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerEvents.h"

namespace LocalApplication::UIUtil {

SceneObject& Create(const Template& stored, AnyObject parent) {
    return stored.Instantiate(parent ? &*parent : Util::GetDefaultUiParent(true));
}

SceneObject* Create(std::string_view resourcePath, AnyObject parent) {
    const Template stored = Template::Find(resourcePath);
    return stored ? &Create(stored, parent) : nullptr;
}

SceneObject* CreateEmpty(AnyObject parent) {
    return Create(TemplateId::EmptyUi, parent);
}

void SetUiSize(AnyObject object, float width, float height) {
    if (object->HasRect()) RectTransformExtensions::SetSizeRt(object, width, height);
}

void SetUiSize(AnyObject to, AnyObject from) {
    if (to->HasRect() && from->HasRect()) SyncSizeDelta(to, from);
}

void SetUiText(AnyObject object, std::string text) {
    if (auto* label = object.FindInChildren<Label>()) label->text = std::move(text);
}

void SetUiText(std::string_view name, std::string text) {
    SetUiText(World::Get().FindByName(name), std::move(text));
}

void SetInputField(std::string_view name, std::string_view text) {
    if (auto* field = Util::FindComponentInChildren<InputField>(name)) field->SetText(text);
}

void SetInteractiveToButton(std::string_view name, bool interactable) {
    if (auto* button = Util::FindComponent<Button>(name)) button->interactable = interactable;
}

void WillDestroyOnClick(AnyObject object, Action action) {
    const auto close = [object, action = std::move(action)](const auto&...) {
        if (action) action();
        object->Destroy();
    };
    if (auto* button = object.Find<Button>())
        button->onClick.Add(close);
    else if (auto* events = object.Find<PointerEvents>())
        events->onClick.Add(close);
}

}  // namespace LocalApplication::UIUtil

#include "foundation/ui/Panel.h"

#include "foundation/resources/SceneObjectName.h"
#include "foundation/resources/TemplateId.h"
#include "foundation/ui/UIUtil.h"
#include "platform/ui/Button.h"

namespace LocalApplication {

std::optional<Panel> Panel::Create(AnyObject parent) {
    SceneObject* root = UIUtil::Create(TemplateId::BlackPanel, parent);
    if (!root) return std::nullopt;
    SceneObject* safeArea = SceneObjectNameExtensions::Find(SceneObjectName::SafeArea, root);
    if (safeArea) safeArea->onDestroy.Add(*root, [root] { root->Destroy(); });
    return Panel{root, safeArea, root->FindInChildren<Image>()};
}

void Panel::SetAction(Action action) const {
    if (auto* button = root->Find<Button>()) button->onClick.Add(std::move(action));
}

void Panel::WillDestroyOnClick() const {
    UIUtil::WillDestroyOnClick(root);
}

}  // namespace LocalApplication

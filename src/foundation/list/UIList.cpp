/*
 * Builds a scrolling list from a template and sets up its background, size and cells through a
 * handle of two references. The layout and the cell prototype are set before Init, which has the
 * controller clone and place the cells; CreateVerticalButtonList goes through the whole order.
 */
#include "foundation/list/UIList.h"

#include "foundation/resources/ResourceManager.h"
#include "foundation/resources/TemplateId.h"
#include "foundation/scene/PointerListeners.h"
#include "foundation/scene/RectTransformExtensions.h"
#include "foundation/scene/SceneObjectExtensions.h"
#include "foundation/ui/ButtonExtensions.h"
#include "foundation/ui/ButtonUtil.h"
#include "foundation/ui/UIUtil.h"
#include "foundation/util/Objects.h"
#include "platform/ui/Image.h"

namespace LocalApplication {

UIList UIList::Create(AnyObject parent) {
    SceneObject& root = UIUtil::Create(Template::Find(TemplateId::DefaultScrollView2), parent);
    return {&root, root.FindInChildren<ScrollController2>(Search::All)};
}

void UIList::SetEventTrigger(AnyObject object) const {
    SceneObjectExtensions::AddEventTrigger(object ? object : root);
}

// A second call reuses the Image that is already there and replaces its sprite and color.
void UIList::SetBgImage(std::string_view bgImage, Color viewColor) const {
    if (bgImage.empty()) return ClearBgImage();
    auto& background = root->GetOrAdd<Image>();
    background.sprite = ResourceManager::GetSprite(bgImage);
    background.color = viewColor;
}

void UIList::ClearBgImage() const {
    SceneObjectExtensions::RemoveComponentImmediate<Image>(root);
}

// The size is copied here and not followed, so a later change of the root's size reaches the view
// with the next Init.
void UIList::Init() const {
    sc->Object().Ui().sizeDelta = root->Ui().Extent();
    sc->Init();
}

void UIList::Dispose() {
    Util::Destroy(root);
}

void UIList::ShowInfo() const {
    Layout().ShowInfo();
    Scroll().ShowInfo();
    Content().ShowlInfo();
}

UIList UIListUtil::CreateVerticalButtonList(AnyObject parent) {
    const auto list = UIList::Create(parent);
    RectTransformExtensions::SetSizeRt(list.root, 400);
    RectTransformExtensions::SetXYRt(list.root, 0, 0);
    list.SetEventTrigger();
    list.Layout().InitVertical(3, 10000);
    list.Layout().ResizeCellWidthToAdjust();

    Button& cell = ButtonUtil::Create(list.root);
    RectTransformExtensions::SetSizeRt(cell, 100, 60);
    ButtonExtensions::SetText(cell, "text");
    // The button itself is hidden and serves as the pattern for the clones. Init places and
    // publishes the first cells before the caller has the list.
    list.SetCellPrototype(cell);
    list.Init();
    return list;
}

}  // namespace LocalApplication

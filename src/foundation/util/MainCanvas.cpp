#include "foundation/util/MainCanvas.h"

#include "foundation/resources/TemplateId.h"
#include "foundation/scene/CameraUtil.h"
#include "foundation/scene/Tag.h"
#include "foundation/ui/SafeAreaResize.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/Template.h"
#include "platform/ui/Canvas.h"

namespace LocalApplication::Util {
namespace {

bool SetMainCanvasAlpha(float alpha) {
    CanvasGroup* group = GetMainCanvasGroup();
    if (group) group->alpha = alpha;
    return group != nullptr;
}

}  // namespace

Canvas* GetMainCanvas(bool doCreate) {
    Canvas* canvas = SysTagExtensions::Find<Canvas>(SysTag::MainCanvas);
    if (canvas || !doCreate) return canvas;
    Template::Find(TemplateId::MainCanvas).Instantiate();
    return GetMainCanvas(false);
}

Vec2 GetMainCanvasSize() {
    const Canvas* canvas = GetMainCanvas();
    return canvas ? canvas->Object().Ui().Extent() : Vec2(0);
}

CanvasGroup* GetMainCanvasGroup() {
    return SysTagExtensions::Find<CanvasGroup>(SysTag::MainCanvas);
}

bool IsVisibleMainCanvas() {
    const CanvasGroup* group = GetMainCanvasGroup();
    return !group || group->alpha > 0;
}

bool VisibleMainCanvas() {
    return SetMainCanvasAlpha(1);
}

bool InvisibleMainCanvas() {
    return SetMainCanvasAlpha(0);
}

SceneObject* GetLastSafeArea() {
    const auto areas = TagExtensions::FindAll(Tag::SafeArea);
    return areas.empty() ? nullptr : areas.back();
}

SceneObject* GetFrontSafeAreaResize() {
    const Canvas* canvas = GetMainCanvas();
    if (!canvas) return nullptr;
    const auto areas = canvas->Object().FindAllInChildren<SafeAreaResize>();
    return areas.empty() ? nullptr : &areas.back()->Object();
}

SceneObject* GetDefaultUiParent(bool includeOtherSafeArea) {
    if (SceneObject* last = includeOtherSafeArea ? GetLastSafeArea() : nullptr) return last;
    if (SceneObject* main = TagExtensions::Find(Tag::MainSafeArea)) return main;
    return AnyObject(GetMainCanvas());
}

void SyncCameraSizeToCanvasSize(Camera& camera) {
    camera.halfHeight = GetMainCanvasH() / 2;
}

void SyncCameraSizeToCanvasSize() {
    if (Camera* camera = CameraUtil::GetMainCamera()) SyncCameraSizeToCanvasSize(*camera);
}

}  // namespace LocalApplication::Util

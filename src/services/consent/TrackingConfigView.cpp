/*
 * Ties the view's visibility and its button to the refusal of tracking. Enabling and disabling
 * share one check, which asks for the refusal before it looks for the view; without a refusal the
 * scene is not searched and no warning is logged.
 */
#include "services/consent/TrackingConfigView.h"

#include "data/SuperGameMaster.h"
#include "foundation/scene/Tag.h"
#include "foundation/ui/ButtonUtil.h"
#include "platform/core/Journal.h"
#include "services/ads/AdMobManager.h"
#include "services/consent/Att.h"
#include "services/consent/TrackingConfigScene.h"

namespace TrackingConfigView {
namespace {

SceneObject* ViewIfDenied() {
    return Att::IsDenied() ? FindView() : nullptr;
}

}  // namespace

SceneObject* FindView() {
    const SceneObject* canvas = TagExtensions::Find(Tag::MainCanvas);
    SceneObject* view = canvas ? canvas->FindChild(viewPath) : nullptr;
    if (!view) Journal::Warning("NotFoundView:{0}", viewPath);
    return view;
}

void Init() {
    Disable();
}

void Enable() {
    SceneObject* view = ViewIfDenied();
    if (!view) return;
    view->SetActive(true);
    LocalApplication::ButtonUtil::SetButtonOnClickListener(view, [] {
        // The ad manager may not exist; the save and the change of scene must go on without it.
        if (SuperGameMaster::admobMgr) SuperGameMaster::admobMgr->Show_Banner(false);
        // This way out skips the garden's own save, without which the next loading would count the last
        // absence again.
        SuperGameMaster::SaveData();
        TrackingConfigScene::LoadSceneWithFade();
    });
}

void Disable() {
    if (SceneObject* view = ViewIfDenied()) view->SetActive(false);
}

}  // namespace TrackingConfigView

/*
 * Sets the journal and the frame rate on creation, then fits the camera at the start and, while
 * the flag is set, in every frame. A rate of 30 is taken as it is; the default of -1 falls back to
 * GameConst::TargetFrameRate.
 */
#include "debug/scenes/BaseScene.h"

#include "debug/menu/BuildSymbolUtil.h"
#include "foundation/resources/BuildScene.h"
#include "foundation/util/MainCanvas.h"
#include "platform/device/Application.h"

namespace LocalApplication {

void BaseScene::OnCreate() {
    Journal::SetEnabled(BuildSymbolUtil::IsLogEnabled());
    const int rate = GetTargetFrameRate();
    Application::Get().SetTargetFrameRate(rate > 0 ? rate : GameConst::TargetFrameRate);
}

void BaseScene::OnStart() {
    Util::SyncCameraSizeToCanvasSize();
}

void BaseScene::OnUpdate() {
    if (isAutoOrthographicSizeEnabled) Util::SyncCameraSizeToCanvasSize();
}

LinearLayoutDrawer BaseScene::BeginLines() {
    LinearLayoutDrawer lines = LinearLayoutDrawer::Create();
    lines.DrawBlank(2);
    return lines;
}

}  // namespace LocalApplication

#include "foundation/ui/SafeAreaResize.h"

#include <glm/common.hpp>

#include "foundation/resources/SceneObjectName.h"
#include "foundation/ui/ImageUtil.h"
#include "foundation/util/MainCanvas.h"
#include "foundation/util/Objects.h"
#include "platform/graphics/Screen.h"
#include "platform/scene/Description.h"
#include "platform/ui/Canvas.h"

namespace LocalApplication {

void SafeAreaResize::Describe(Description<SafeAreaResize>& d) {
    d.Field("Top", &SafeAreaResize::Top);
    d.Field("Bottom", &SafeAreaResize::Bottom);
    d.Field("resizeW", &SafeAreaResize::resizeW);
    d.Field("resizeH", &SafeAreaResize::resizeH);
    d.Field("topFrame", &SafeAreaResize::topFrame);
    d.Field("bottomFrame", &SafeAreaResize::bottomFrame);
    d.Field("leftFrame", &SafeAreaResize::leftFrame);
    d.Field("rightFrame", &SafeAreaResize::rightFrame);
}

void SafeAreaResize::Resize(float maxW, float maxH) {
    UpdateInfo();
    const Vec2 margin = glm::max(Util::GetMainCanvasSize() - Vec2(maxW, maxH), 0.f) / 2.f;
    Object().Ui().Stretch();
    Object().Ui().SetOffsets(margin, -margin);
}

void SafeAreaResize::UpdateInfo() {
    safeArea = Screen::Get().SafeArea();
    screenSize = Screen::Get().Dimensions();
}

void SafeAreaResize::Apply() {
    UpdateInfo();
    const Vec2 low = safeArea.min / screenSize, high = safeArea.Max() / screenSize;
    top = Top ? high.y : 1;
    UiRect& rect = Object().Ui();
    rect.anchorMin = {low.x, Bottom ? low.y : 0};
    rect.anchorMax = {high.x, top};
    rect.sizeDelta = {};
}

void SafeAreaResize::CreateTopAreaFg() {
    Util::Destroy(topFrame);
    if (!ExistsSafeAreaSpace() || top == 1) return;
    Image& frame = *Ref(ImageUtil::CreateDefault(Util::GetMainCanvas()));
    frame.color = Color::Black();
    frame.Object().Ui().Stretch();
    frame.Object().Ui().anchorMin.y = top;
    SceneObjectNameExtensions::Set(SceneObjectName::TopFrame, frame);
    topFrame = &frame.Object();
}

void SafeAreaResize::CreateBottomAreaFg() {
    Util::Destroy(bottomFrame);
}

void SafeAreaResize::CreateLeftAreaFg() {
    Util::Destroy(leftFrame);
}

void SafeAreaResize::CreateRightAreaFg() {
    Util::Destroy(rightFrame);
}

void SafeAreaResize::OnDestroy() {
    Util::Destroy(topFrame);
}

}  // namespace LocalApplication

/*
 * Both scenes build their buttons once at the start and draw their text anew in each frame. The
 * buttons have no actions and are there to show the layout: a single one, a row of two, another
 * single one.
 */
#include "debug/scenes/SmallScenes.h"

#include "data/master/Define.h"
#include "debug/scenes/ButtonColumn.h"
#include "platform/device/Application.h"

void TestSkelton::OnStart() {
    BaseScene::OnStart();
    InitUi();
}

void TestSkelton::InitUi() {
    const ButtonColumn buttons(100);
    buttons.Add("a");
    buttons.AddRow({{"b-1"}, {"b-2"}});
    buttons.Add("c");
}

void TestSkelton::OnOverlay() {
    BeginLines().DrawStringf("deltaTime:{0}", Time::Delta());
}

void TestVersion::OnStart() {
    BaseScene::OnStart();
    InitUi();
}

void TestVersion::InitUi() {
    ButtonColumn(100).Add("a");
}

void TestVersion::OnOverlay() {
    auto lines = BeginLines();
    lines.DrawStringf("deltaTime:{0}", Time::Delta());
    // The program's own version and the platform's, one below the other, so that a difference is
    // seen at once.
    lines.DrawStringf("Define.VERSION:{0}", Define::VERSION());
    lines.DrawStringf("Application.version:{0}", Application::Get().Version());
}

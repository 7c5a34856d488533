#include "platform/providers/standin/StandIn.h"

#include "platform/input/Input.h"
#include "platform/scene/Description.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"
#include "platform/ui/Label.h"

namespace {

class Runner : public Component {};

Routine InNextFrame(Action action) {
    co_await NextFrame();
    action();
}

}  // namespace

void StandIn::Run(Routine routine) {
    static Ref<Runner> runner;
    if (!runner) {
        runner = &SceneObject::Create("StandIns").Add<Runner>();
        runner->Object().KeepAcrossScenes();
    }
    // A scene that gives way to another may have hidden everything.
    runner->SetActive(true);
    runner->StartRoutine(std::move(routine));
}

void StandIn::Later(Action action) {
    Run(InNextFrame(std::move(action)));
}

SceneObject& StandIn::Show(const std::string& name) {
    SceneObject& object = Template::Find("stand-ins/" + name).Instantiate();
    object.KeepAcrossScenes();
    return object;
}

void StandInSheet::Describe(Description<StandInSheet>& d) {
    d.Field("detail", &StandInSheet::detail);
    d.Field("leavesGame", &StandInSheet::leavesGame);
    d.Field("backChoice", &StandInSheet::backChoice);
    d.Operation("Choose", &StandInSheet::Choose);
}

StandInSheet& StandInSheet::Ask(const std::string& layout, Chosen chosen) {
    auto& sheet = StandIn::Show(layout).Get<StandInSheet>();
    sheet.chosen = std::move(chosen);
    if (sheet.leavesGame) World::Get().SetPaused(true);
    return sheet;
}

void StandInSheet::Choose(const std::string& choice) {
    SetActive(false);
    Object().Destroy();
    chosen(choice);
    if (leavesGame) World::Get().SetPaused(false);
}

void StandInSheet::OnUpdate() {
    if (Input::TakeKey(Key::Back) && !backChoice.empty()) Choose(backChoice);
}

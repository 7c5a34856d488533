// What the stand-ins for the providers' services share: a way onto the main loop, and a sheet that takes the
// place of a provider's own screen. Both outlive scenes.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/Component.h"

class Label;

namespace StandIn {

void Run(Routine routine);
// In the next frame, as a real service never answers within the call.
void Later(Action action);
// content/layouts/stand-ins/<name>.yaml, made to outlive the scene.
SceneObject& Show(const std::string& name);

}  // namespace StandIn

class StandInSheet : public Component {
public:
    using Chosen = std::function<void(const std::string& choice)>;

    static void Describe(Description<StandInSheet>& d);

    // The choices are the words that the layout's buttons pass to Choose.
    static StandInSheet& Ask(const std::string& layout, Chosen chosen);
    void Choose(const std::string& choice);

    Ref<Label> detail;

private:
    void OnUpdate() override;
    // It lies over the whole game, and has the back key before anything in it.
    int UpdateOrder() const override { return -2; }

    // It stands for another application, so the game hears of a pause and a resume around it.
    bool leavesGame = false;
    // What the back key chooses, if anything.
    std::string backChoice;
    Chosen chosen;
};

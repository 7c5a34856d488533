#include "foundation/transition/SceneLoader.h"

#include "foundation/util/Objects.h"
#include "platform/scene/Description.h"

namespace LocalApplication {

void SceneLoader::Describe(Description<SceneLoader>& d) {
    d.Field("transition", &SceneLoader::transition);
}

void SceneLoader::SetDefaultTransitionTime(float seconds) {
    if (transition) transition->DefaultTransitionTime = seconds;
}

void SceneLoader::LoadScene(const Scene& scene, std::optional<float> fadeoutTime,
                            std::optional<float> fadeinTime) {
    if (!transition) return World::Get().LoadScene(scene.name);
    if (IsLoading()) return;

    const float out = fadeoutTime.value_or(DefaultTransitionTime());
    const auto load = [name = scene.name, cover = transition, in = fadeinTime.value_or(out)] {
        World::Get().LoadScene(name);
        if (in > 0) cover->Fadein(in);
    };
    if (out > 0)
        covering = transition->Fadeout(out, load);
    else
        load();
}

void SceneLoader::Reload(std::optional<float> seconds) {
    LoadScene(Util::GetCurrentSceneName(), seconds);
}

void SceneLoader::LoadSceneAdditive(const Scene& scene) {
    World::Get().AddScene(scene.name);
}

void SceneLoader::SetNextSceneToCurrent() {
    SetNextScene(Util::GetCurrentSceneName());
}

bool SceneLoader::LoadNextScene(std::optional<float> fadeoutTime, std::optional<float> fadeinTime) {
    const auto name = std::exchange(nextSceneName, std::nullopt);
    if (name) LoadScene(*name, fadeoutTime, fadeinTime);
    return name.has_value();
}

}  // namespace LocalApplication

// Loads scenes behind a Transition: cover, load, uncover. For the uncovering, the transition's object has to
// be kept across scenes. Without a transition, a scene loads at once.
#pragma once

#include "foundation/transition/Transition.h"

namespace LocalApplication {

class SceneLoader : public Component {
public:
    // A scene's name, or the member of an enumeration that is spelt like it.
    struct Scene {
        Scene(std::convertible_to<std::string_view> auto name) : name(name) {}
        Scene(NamedEnum auto member) : name(EnumName(member)) {}

        std::string name;
    };

    static void Describe(Description<SceneLoader>& d);

    // The transition's own; 0 without one.
    float DefaultTransitionTime() const { return transition ? transition->DefaultTransitionTime : 0; }
    void SetDefaultTransitionTime(float seconds);
    // The screen is being covered, and further requests are ignored.
    bool IsLoading() const { return covering.Running(); }

    // With no time given the default counts, and with one it counts for both halves.
    void LoadScene(const Scene& scene, std::optional<float> fadeoutTime = {},
                   std::optional<float> fadeinTime = {});
    void LoadSceneImmediately(const Scene& scene) { LoadScene(scene, 0); }
    void Reload(std::optional<float> seconds = {});
    // Beside the running scene, with no transition.
    static void LoadSceneAdditive(const Scene& scene);

    // All loaders share one scene to go to next. Loading it uses it up; false when there is none.
    static void SetNextScene(const Scene& scene) { nextSceneName = scene.name; }
    static void SetNextSceneToCurrent();
    static bool HasNextScene() { return nextSceneName.has_value(); }
    bool LoadNextScene(std::optional<float> fadeoutTime = {}, std::optional<float> fadeinTime = {});

    // This game has no scripted scenarios.
    void LoadScenario(std::string_view, const std::optional<Scene>& = {}) {}

    Ref<Transition> transition;

private:
    static inline std::optional<std::string> nextSceneName;

    Job covering;
};

}  // namespace LocalApplication

// Moves objects through states that a layout describes, switched by named triggers:
//
//     Animator:
//       states:                                   # the first is entered whenever the animator becomes live
//         Closed: {on: {OpenTrigger: Opening}}
//         Opening:
//           seconds: 0.2
//           ease: OutBack
//           next: Open                            # or `loop: true`
//           tracks:
//             - {of: Window, scale: [0.9, 1], y: -120}
//         Open: {}
//
// A track sets x, y, scale, scaleX, scaleY, rotation, alpha or active (0 or 1) of an object, by default the
// animator's own. A list is passed through at even steps; a single value is reached from wherever it stands.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Yaml.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Component.h"

class Animator : public Component {
public:
    NAMED_MEMBER_ENUM(Property, x, y, scale, scaleX, scaleY, rotation, alpha, active);

    struct Track {
        Yaml target;
        Property property;
        std::vector<float> values;
    };

    struct State {
        std::string name;
        float seconds = 0;
        Ease ease = Ease::Out;
        bool loop = false;
        std::string next;
        std::map<std::string, std::string, std::less<>> transitions;
        std::vector<Track> tracks;
    };

    struct States {
        void Load(const Yaml& node, SceneObject& at);

        std::shared_ptr<const std::vector<State>> list;
    };

    static void Describe(Description<Animator>& d);

    // Acts at once if the state knows the trigger. A state that leads to another passes it on; any other
    // drops it.
    void SetTrigger(const std::string& trigger);
    bool InState(std::string_view name) const { return state && state->name == name; }

private:
    // A track of the current state, tied to its object.
    struct Motion {
        Ref<SceneObject> object;
        Property property;
        std::vector<float> values;
    };

    void OnEnable() override;
    void OnUpdate() override;

    void Enter(std::string_view name);
    void Show();

    States states;
    const State* state = nullptr;
    std::vector<Motion> motions;
    std::string waitingTrigger;
    float elapsed = 0;
};

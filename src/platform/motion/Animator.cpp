/*
 * Reads an animator's states from a layout into an unchanging shared list, then plays one state at
 * a time. Entering a state ties its tracks to scene objects as motions and resets the clock; each
 * update advances the clock, eases it into a progress and writes the sampled values to the
 * objects. When a state's time is up, its successor is entered and a trigger that had to wait is
 * tried there. The current state is a plain pointer into the list, so the list must outlive its
 * use.
 */
#include "platform/motion/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/SpriteRenderer.h"
#include "platform/scene/Description.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace {

using Property = Animator::Property;

// Returns a reference, so the same search serves reading and writing. A group comes first, then a
// graphic; an object with neither goes by its sprite.
float& AlphaOf(SceneObject& object) {
    if (auto* group = object.Find<CanvasGroup>()) return group->alpha;
    if (auto* graphic = object.Find<Graphic>()) return graphic->color.a;
    return object.Get<SpriteRenderer>().color.a;
}

// An object of the interface moves by its anchored position, which is what its layout gives.
float ValueOf(SceneObject& object, Property property) {
    const Vec2 place = object.HasRect() ? object.Ui().anchoredPosition : Vec2(object.LocalPosition());
    switch (property) {
        case Property::x: return place.x;
        case Property::y: return place.y;
        case Property::scale:
        // A uniform scale is read from x alone: an object scaled (2, 1) starts from 2 on both
        // axes.
        case Property::scaleX: return object.localScale.x;
        case Property::scaleY: return object.localScale.y;
        case Property::rotation: return object.rotation;
        case Property::alpha: return AlphaOf(object);
        case Property::active: break;
    }
    return object.ActiveSelf() ? 1 : 0;
}

// Axis 0 is x and 1 is y. The scene position is written back whole, which keeps its z.
void SetCoordinate(SceneObject& object, int axis, float value) {
    if (object.HasRect()) {
        object.Ui().anchoredPosition[axis] = value;
        return;
    }
    Vec3 position = object.LocalPosition();
    position[axis] = value;
    object.SetLocalPosition(position);
}

void SetValue(SceneObject& object, Property property, float value) {
    switch (property) {
        case Property::x: SetCoordinate(object, 0, value); break;
        case Property::y: SetCoordinate(object, 1, value); break;
        case Property::scale: object.localScale = {value, value, 1}; break;
        case Property::scaleX: object.localScale.x = value; break;
        case Property::scaleY: object.localScale.y = value; break;
        case Property::rotation: object.rotation = value; break;
        // An overshooting ease can carry the sample past its last value, such as 1.1 on the way
        // from 0 to 1.
        case Property::alpha: AlphaOf(object) = std::clamp(value, 0.0f, 1.0f); break;
        // Any value above 0 counts as active, so a linear track [1, 0] hides its object only at
        // the end, while [0, 1] shows it as soon as progress leaves 0.
        case Property::active: object.SetActive(value > 0); break;
    }
}

// Progress beyond 1 carries on along the last stretch.
float Sample(const std::vector<float>& values, float progress) {
    // Needs at least two values, which ReadTracks and Enter together ensure. With {0, 10, 30} and
    // progress 0.75, the position is 1.5, the index 1 and the result 20. At progress 1 the index
    // is held at 1, so the stretch ends on 30 without reading past the list.
    const int last = static_cast<int>(values.size()) - 1;
    const float position = progress * static_cast<float>(last);
    const int index = std::clamp(static_cast<int>(position), 0, last - 1);
    return std::lerp(values[index], values[index + 1], position - static_cast<float>(index));
}

void ReadTracks(const Yaml& node, SceneObject& at, std::vector<Animator::Track>& tracks) {
    const Yaml target = node.Find("of") ? node["of"] : node.WithText(".");
    // The object found here is not kept; Enter looks the target up again from its own object.
    LayoutField::FindObject(target, at);
    for (const Yaml& entry : node.Entries()) {
        if (entry.Key() == "of") continue;
        const auto values =
            entry.Is(Yaml::Kind::List) ? entry.As<std::vector<float>>() : std::vector{entry.As<float>()};
        if (values.empty()) entry.Fail("a track needs a value");
        tracks.push_back({target, entry.WithText(entry.Key()).As<Property>(), values});
    }
}

Animator::State ReadState(const Yaml& node, const Yaml& all, SceneObject& at) {
    // Checks a name against the keys of all states, so a state may refer to one that is described
    // further down. Enter relies on this check, as it does not test whether its search found
    // anything.
    const auto stateName = [&all](const Yaml& name) {
        if (!all.Find(name.Text())) name.Fail("unknown state '" + name.Text() + "'");
        return name.Text();
    };

    node.AllowKeys({"seconds", "ease", "loop", "next", "on", "tracks"});
    Animator::State state{.name = node.Key()};
    node.ReadIfPresent("seconds", state.seconds);
    node.ReadIfPresent("ease", state.ease);
    node.ReadIfPresent("loop", state.loop);
    if (const Yaml* next = node.Find("next")) state.next = stateName(*next);
    if (const Yaml* on = node.Find("on"))
        for (const Yaml& transition : on->Entries())
            state.transitions[transition.Key()] = stateName(transition);
    if (const Yaml* tracks = node.Find("tracks"))
        for (const Yaml& track : tracks->Items()) ReadTracks(track, at, state.tracks);
    return state;
}

}  // namespace

void Animator::States::Load(const Yaml& node, SceneObject& at) {
    std::vector<State> loaded;
    for (const Yaml& entry : node.Entries()) loaded.push_back(ReadState(entry, node, at));
    if (loaded.empty()) node.Fail("an animator needs a state");
    // Replaced only after each state has been read. The order of the layout is kept, since
    // OnEnable enters the front one.
    list = std::make_shared<const std::vector<State>>(std::move(loaded));
}

void Animator::Describe(Description<Animator>& d) {
    d.Field("states", &Animator::states);
    d.Operation("SetTrigger", &Animator::SetTrigger);
}

void Animator::SetTrigger(const std::string& trigger) {
    if (!Live() || !state) return;
    if (const auto transition = state->transitions.find(trigger); transition != state->transitions.end()) {
        // Cleared before entering, because hooks that run while the new state is shown may set a
        // trigger that has to wait.
        waitingTrigger.clear();
        Enter(transition->second);
    } else if (!state->next.empty()) {
        // Only one trigger waits; a later one takes its place.
        waitingTrigger = trigger;
    }
}

void Animator::OnEnable() {
    waitingTrigger.clear();
    if (states.list) Enter(states.list->front().name);
}

void Animator::OnUpdate() {
    if (!state) return;
    // A state without length skips this block: Enter has already shown its end, and the next
    // update moves on. It also keeps fmod from dividing by zero.
    if (elapsed < state->seconds) {
        elapsed += Time::Delta();
        if (state->loop) elapsed = std::fmod(elapsed, state->seconds);
        Show();
    }
    // Reads the state afresh, as Show may have changed it. A loop with a length wraps before its
    // end and so does not get past this line.
    if (elapsed < state->seconds || state->next.empty()) return;
    Enter(state->next);
    // Emptied before the call, since SetTrigger may store the trigger again for the state after
    // this one.
    if (!waitingTrigger.empty()) SetTrigger(std::exchange(waitingTrigger, {}));
}

void Animator::Enter(std::string_view name) {
    state = &*std::ranges::find(*states.list, name, &State::name);
    elapsed = 0;
    motions.clear();
    for (const Track& track : state->tracks) {
        SceneObject& object = LayoutField::FindObject(track.target, Object());
        // The values are copied, so adding a starting point leaves the shared list alone. A single
        // -120 for an object standing at 0 becomes {0, -120}.
        auto& values = motions.emplace_back(Motion{&object, track.property, track.values}).values;
        if (values.size() == 1) values.insert(values.begin(), ValueOf(object, track.property));
    }
    Show();
}

void Animator::Show() {
    // A state without length goes straight to 1, with no division by zero.
    const float progress = elapsed < state->seconds ? Eased(state->ease, elapsed / state->seconds) : 1;
    // Showing or hiding an object runs its hooks, which may change the state.
    for (const Motion& motion : std::vector(motions))
        if (motion.object) SetValue(*motion.object, motion.property, Sample(motion.values, progress));
}

/*
 * Turns input events into a state that is read frame by frame. InputFeed queues events as
 * functions, BeginFrame applies them in order, and the other functions in Input read the result.
 * An event that would hide an earlier change refuses, and then it and all behind it wait for the
 * next frame, so a press and a release queued together still show in two frames. BeginFrame has to
 * run once per frame before anything is read.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "platform/input/InputFeed.h"

namespace {

using Phase = Touch::Phase;

// What lasts for one frame only.
struct Frame {
    bool pressed = false, released = false;
    Vec2 wheel{};
    std::vector<Key> keys;
    std::string characters;
    std::vector<Keystroke> keystrokes;
    std::set<KeyCode> releasedKeys;
};

struct State {
    // Each applies one event, or answers false when the event has to wait for the next frame.
    std::deque<std::function<bool()>> queue;
    std::vector<Touch> touches;
    std::optional<int> primaryFinger;
    Vec2 pointer{};
    std::set<KeyCode> heldKeys;
    std::string composition;
    Frame frame;
} state;

bool Over(const Touch& touch) {
    return touch.phase == Phase::Ended || touch.phase == Phase::Cancelled;
}

Touch* FindTouch(int finger) {
    const auto found = std::ranges::find(state.touches, finger, &Touch::finger);
    return found == state.touches.end() ? nullptr : &*found;
}

void End(Touch& touch, Phase phase) {
    touch.phase = phase;
    // Other fingers leave the pointer alone. For the primary one, a cancelled touch counts as a
    // release too.
    if (state.primaryFinger != touch.finger) return;
    state.primaryFinger.reset();
    state.pointer = touch.position;
    state.frame.released = true;
}

// Such an event does not refuse, but takes its turn behind those that do.
void QueueAtOnce(std::function<void()> event) {
    state.queue.push_back([event = std::move(event)] {
        event();
        return true;
    });
}

}  // namespace

namespace InputFeed {

void Press(Vec2 position, int finger) {
    state.queue.push_back([=] {
        // A second press of a finger that is down is dropped; one whose touch has just ended waits
        // until BeginFrame has removed it.
        if (const Touch* touch = FindTouch(finger)) return !Over(*touch);
        // Keeps a pointer's release and the next press out of the same frame.
        if (state.frame.released) return false;
        if (state.touches.empty()) {
            state.primaryFinger = finger;
            state.pointer = position;
            state.frame.pressed = true;
        }
        state.touches.push_back({finger, Phase::Began, position});
        return true;
    });
}

void Move(Vec2 position, int finger) {
    state.queue.push_back([=] {
        if (Touch* touch = FindTouch(finger)) {
            // The landing has to be seen where it happened. Later moves within one frame overwrite
            // each other.
            if (touch->phase == Phase::Began || Over(*touch)) return false;
            if (touch->position != position) *touch = {finger, Phase::Moved, position};
        }
        // With no primary finger, finger 0 moves the pointer, as a hovering mouse does.
        if (state.primaryFinger.value_or(0) == finger) state.pointer = position;
        return true;
    });
}

void Release(Vec2 position, int finger) {
    state.queue.push_back([=] {
        Touch* touch = FindTouch(finger);
        if (!touch || Over(*touch)) return true;
        // Waits out the frames of a landing and of a move: press, move and release queued together
        // take three frames.
        if (touch->phase != Phase::Resting) return false;
        touch->position = position;
        End(*touch, Phase::Ended);
        return true;
    });
}

void CancelTouches() {
    state.queue.push_back([] {
        if (std::ranges::count(state.touches, Phase::Began, &Touch::phase) > 0) return false;
        for (Touch& touch : state.touches)
            if (!Over(touch)) End(touch, Phase::Cancelled);
        return true;
    });
}

void Scroll(Vec2 notches) {
    QueueAtOnce([=] { state.frame.wheel += notches; });
}

void PressKey(Key key, bool shift, Stroke stroke) {
    state.queue.push_back([=] {
        if (stroke == Stroke::First) {
            // Two first strokes of one key need two frames, as KeyPressed cannot count them. Other
            // strokes add a keystroke only.
            if (Input::KeyPressed(key)) return false;
            state.frame.keys.push_back(key);
        }
        state.frame.keystrokes.push_back({.key = key, .shift = shift});
        return true;
    });
}

void PressCharacter(char character) {
    QueueAtOnce([=] { state.frame.characters += character; });
}

void SetKeyHeld(KeyCode key, bool held) {
    // A release counts only for a key that was held. Down and up applied in one frame leave just
    // the release.
    QueueAtOnce([=] {
        if (held)
            state.heldKeys.insert(key);
        else if (state.heldKeys.erase(key) > 0)
            state.frame.releasedKeys.insert(key);
    });
}

void Type(std::string text) {
    if (text.empty()) return;
    QueueAtOnce([text = std::move(text)] {
        state.composition.clear();
        state.frame.keystrokes.push_back({.text = text});
    });
}

void Compose(std::string text) {
    QueueAtOnce([text = std::move(text)] { state.composition = text; });
}

void Reset() {
    state = {};
}

}  // namespace InputFeed

namespace Input {

std::span<const Touch> Touches() {
    return state.touches;
}

Vec2 PointerPosition() {
    return state.pointer;
}

bool PointerPressed() {
    return state.frame.pressed;
}

bool PointerHeld() {
    return state.primaryFinger.has_value();
}

bool PointerReleased() {
    return state.frame.released;
}

Vec2 Wheel() {
    return state.frame.wheel;
}

bool KeyPressed(Key key) {
    return std::ranges::count(state.frame.keys, key) > 0;
}

bool KeyPressed(char character) {
    return state.frame.characters.find(character) != std::string::npos;
}

bool TakeKey(Key key) {
    return std::erase(state.frame.keys, key) > 0;
}

bool KeyHeld(KeyCode key) {
    return state.heldKeys.contains(key);
}

bool KeyReleased(KeyCode key) {
    return state.frame.releasedKeys.contains(key);
}

std::span<const Keystroke> Keystrokes() {
    return state.frame.keystrokes;
}

const std::string& Composition() {
    return state.composition;
}

// The order matters: ended touches go and the rest become resting before the queue runs, or events
// would keep waiting on the phases of the last frame. An event leaves the queue once it answers
// true.
void BeginFrame() {
    state.frame = {};
    std::erase_if(state.touches, Over);
    for (Touch& touch : state.touches) touch.phase = Phase::Resting;
    while (!state.queue.empty() && state.queue.front()()) state.queue.pop_front();
}

}  // namespace Input

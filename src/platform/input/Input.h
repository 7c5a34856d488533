// What the player's fingers and keys did in this frame. Positions are screen pixels from the bottom left.
#pragma once

#include <span>
#include <string>
#include <variant>

#include "platform/core/Math.h"

enum class Key {
    Back,
    Enter,
    Backspace,
    Delete,
    Tab,
    Space,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    SelectAll,
    Copy,
    Cut,
    Paste,
};

// One of those, or a letter or digit key in lower case.
using KeyCode = std::variant<Key, char>;

struct Touch {
    enum class Phase { Began, Moved, Resting, Ended, Cancelled };

    int finger = 0;
    Phase phase = Phase::Began;
    Vec2 position{};
};

// One step of typing: a key, or else some text.
struct Keystroke {
    std::string text;
    Key key = Key::Enter;
    bool shift = false;
};

namespace Input {

// The mouse counts as finger 0.
std::span<const Touch> Touches();

// The primary pointer: the mouse, or the first finger.
Vec2 PointerPosition();
bool PointerPressed();
bool PointerHeld();
bool PointerReleased();
// Notches of the wheel; positive is up or right.
Vec2 Wheel();

bool KeyPressed(Key key);
// A letter or digit key, in lower case.
bool KeyPressed(char character);
// Like KeyPressed, but whoever asks later in the frame finds the key not pressed.
bool TakeKey(Key key);
bool KeyHeld(KeyCode key);
bool KeyReleased(KeyCode key);
// This frame's typing in order, key repeats included.
std::span<const Keystroke> Keystrokes();
// The text that an input method is still composing.
const std::string& Composition();

// Takes up what the host has queued. A press and its release never fall into one frame.
void BeginFrame();

}  // namespace Input

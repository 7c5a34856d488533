// The hosts' side of Input: what they queue here is taken up, in order, as frames begin.
#pragma once

#include "platform/input/Input.h"

namespace InputFeed {

void Press(Vec2 position, int finger = 0);
// Moving finger 0 while it is up moves the pointer only, as a mouse does.
void Move(Vec2 position, int finger = 0);
void Release(Vec2 position, int finger = 0);
// Ends every touch without it counting as a tap.
void CancelTouches();
void Scroll(Vec2 notches);

enum class Stroke { First, Repeat };
void PressKey(Key key, bool shift = false, Stroke stroke = Stroke::First);
// The key itself; the text that it types comes through Type.
void PressCharacter(char character);
// A press alone does not leave a key held.
void SetKeyHeld(KeyCode key, bool held);
void Type(std::string text);
void Compose(std::string text);

// Forgets everything, queued or held.
void Reset();

}  // namespace InputFeed

/*
 * Translates SDL events into calls of InputFeed, with positions first converted from window to
 * screen coordinates. Keys go two ways: their held state follows both press and release, while
 * strokes come from presses alone. Text arrives through separate events. Each finger on a touch
 * screen holds a numbered slot from its press to its release, and losing the focus empties all
 * slots.
 */
#include "platform/desktop/SdlInput.h"

#include <algorithm>

#include "platform/desktop/WindowScreen.h"
#include "platform/input/InputFeed.h"

namespace {

std::optional<Key> PlainKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_TAB: return Key::Tab;
        case SDLK_SPACE: return Key::Space;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: return std::nullopt;
    }
}

std::optional<Key> Shortcut(SDL_Keycode code) {
    switch (code) {
        case SDLK_a: return Key::SelectAll;
        case SDLK_c: return Key::Copy;
        case SDLK_x: return Key::Cut;
        case SDLK_v: return Key::Paste;
        // Keys without a shortcut keep their plain meaning, so Ctrl+Left is still Left.
        default: return PlainKey(code);
    }
}

void FeedKey(const SDL_KeyboardEvent& event) {
    using InputFeed::Stroke;
    const SDL_Keycode code = event.keysym.sym;
    const bool letterOrDigit = (code >= SDLK_a && code <= SDLK_z) || (code >= SDLK_0 && code <= SDLK_9);
    const bool down = event.state == SDL_PRESSED;
    // The held state ignores Ctrl, so a release matches its press even if Ctrl changed in between.
    if (const auto key = PlainKey(code)) InputFeed::SetKeyHeld(*key, down);
    // SDL's codes for these keys are their ASCII characters, in lower case whatever Shift says.
    if (letterOrDigit) InputFeed::SetKeyHeld(static_cast<char>(code), down);
    if (!down) return;

    // Ctrl+C becomes Copy and sends no character. A letter that maps to no key goes on as a
    // character, once per press and not on repeats.
    if (const auto key = event.keysym.mod & KMOD_CTRL ? Shortcut(code) : PlainKey(code))
        InputFeed::PressKey(*key, event.keysym.mod & KMOD_SHIFT,
                            event.repeat ? Stroke::Repeat : Stroke::First);
    else if (letterOrDigit && !event.repeat)
        InputFeed::PressCharacter(static_cast<char>(code));
}

}  // namespace

void SdlInput::Feed(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: FeedButton(event.button); break;
        case SDL_MOUSEMOTION: InputFeed::Move(screen.FromWindow({event.motion.x, event.motion.y})); break;
        case SDL_MOUSEWHEEL: InputFeed::Scroll({event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: FeedFinger(event.tfinger); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: FeedKey(event.key); break;
        case SDL_TEXTINPUT: InputFeed::Type(event.text.text); break;
        case SDL_TEXTEDITING: InputFeed::Compose(event.edit.text); break;
        case SDL_TEXTEDITING_EXT:
            InputFeed::Compose(event.editExt.text);
            // SDL hands over this text for the receiver to free, unlike the fixed buffer of the
            // plain event.
            SDL_free(event.editExt.text);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) break;
            InputFeed::CancelTouches();
            // Once the slots are gone, later moves and releases of these fingers find none and are
            // dropped, until a new press.
            fingers.clear();
            break;
    }
}

void SdlInput::FeedButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Vec2 position = screen.FromWindow({event.x, event.y});
    if (event.state == SDL_PRESSED)
        InputFeed::Press(position);
    else
        InputFeed::Release(position);
}

void SdlInput::FeedFinger(const SDL_TouchFingerEvent& event) {
    // Passes over touchpads, whose fingers do not point at a place in the window.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    auto slot = std::find(fingers.begin(), fingers.end(), event.fingerId);
    if (slot == fingers.end()) {
        // A finger that has no slot can only get one by a press.
        if (event.type != SDL_FINGERDOWN) return;
        // Takes the lowest free slot before adding one: with fingers 0 and 1 down, lifting 0 and
        // touching again gives 0 once more.
        slot = std::find(fingers.begin(), fingers.end(), std::nullopt);
        if (slot == fingers.end()) slot = fingers.emplace(slot);
    }
    const int finger = static_cast<int>(slot - fingers.begin());
    // SDL gives finger positions as fractions of the window, so 0.5 in a window 640 wide is 320.
    const Vec2 position = screen.FromWindow(Vec2(event.x, event.y) * screen.WindowSize());
    if (event.type == SDL_FINGERDOWN) {
        *slot = event.fingerId;
        InputFeed::Press(position, finger);
    } else if (event.type == SDL_FINGERMOTION) {
        InputFeed::Move(position, finger);
    } else {
        // Emptied but not erased, as erasing would renumber the fingers behind it.
        slot->reset();
        InputFeed::Release(position, finger);
    }
}

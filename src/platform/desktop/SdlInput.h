// Turns the mouse, touch and keyboard events of the window into the game's input.
#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

class WindowScreen;

class SdlInput {
public:
    explicit SdlInput(const WindowScreen& screen) : screen(screen) {}

    void Feed(const SDL_Event& event);

private:
    void FeedButton(const SDL_MouseButtonEvent& event);
    void FeedFinger(const SDL_TouchFingerEvent& event);

    const WindowScreen& screen;
    // SDL's id of each finger that is down, at the place of its number in the game.
    std::vector<std::optional<SDL_FingerID>> fingers;
};

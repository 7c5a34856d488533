// The device's screen in a resizable window, scaled to fit and centred.
#pragma once

#include <SDL.h>

#include "platform/desktop/SdlPainter.h"
#include "platform/graphics/Screen.h"

class WindowScreen : public Screen {
public:
    // Throws std::runtime_error when there is no display. The window stays hidden until it is opened. The
    // program's name is what the desktop calls it where it lists programs, as its volume control does.
    WindowScreen(Size size, const std::string& programName);

    Size Dimensions() const override { return size; }
    float Density() const override { return viewport.density; }
    void Show(DrawList newFrame) override;
    Bitmap ReadPixels() override;
    void SetCaret(std::optional<Rect> newCaret) override;
    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;

    void Open(const std::string& title, std::string_view iconPath);
    // Follows the window's size, and what becomes of its contents.
    void Notice(const SDL_Event& event);
    // Paints, but only if the frame has changed or the window needs it.
    void Refresh();
    // The clock's uptime when a frame last differed from the one before.
    double LastChange() const { return lastChange; }

    // The screen pixel at a point of the window as SDL's events give it.
    Vec2 FromWindow(Vec2 point) const;
    Vec2 WindowSize() const;

private:
    struct Video {
        explicit Video(const std::string& programName);
        ~Video();
    };

    void FitViewport();
    Vec2 ToWindow(Vec2 pixel) const;

    Size size;
    Video video;
    SdlPointer<SDL_Window, SDL_DestroyWindow> window;
    SdlPainter painter;
    Viewport viewport;
    float pixelsPerPoint = 1;
    DrawList frame;
    bool stale = true;
    double lastChange = 0;
    std::optional<Rect> caret;
};

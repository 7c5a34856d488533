/*
 * Keeps the current frame of a fixed-size screen and shows it in a window of any size. Show stores
 * a frame and marks it stale, Notice does the same for window events after fitting the viewport
 * again, and Refresh paints once for however many marks there were. The viewport and
 * pixelsPerPoint, both set by FitViewport, carry positions between SDL's window points and the
 * screen's pixels, whose y runs upwards.
 */
#include "platform/desktop/WindowScreen.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <utility>

#include "platform/assets/Assets.h"
#include "platform/device/Clock.h"
#include "platform/graphics/Rasteriser.h"

namespace {

constexpr int RoomForTitleBar = 48;
constexpr int SmallestFraction = 4;

float ScaleToFit(Size size, Size room) {
    return std::min(static_cast<float>(room.x) / size.x, static_cast<float>(room.y) / size.y);
}

// At least one pixel each way, so that no size comes out as zero.
Size Scaled(Size size, float scale) {
    return {std::max(std::lround(size.x * scale), 1L), std::max(std::lround(size.y * scale), 1L)};
}

// Shrinks the window to the desktop but never enlarges it. A 1080 by 1920 screen on a usable area
// of 1920 by 1040 has 992 of height left under the title bar, which gives 558 by 992.
SDL_Window* NewWindow(Size screen) {
    Size size = screen;
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0)
        size = Scaled(screen, std::min(ScaleToFit(screen, {desktop.w, desktop.h - RoomForTitleBar}), 1.0f));
    // Fitted once more, since rounding may have left a line of the window that the screen does not cover.
    size = Scaled(screen, ScaleToFit(screen, size));
    SDL_Window* window =
        SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    return window;
}

void SetIcon(SDL_Window& window, const Bitmap& icon) {
    const SdlPointer<SDL_Surface, SDL_FreeSurface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, icon.Width(), icon.Height(), 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return;
    auto* row = static_cast<Pixel*>(surface->pixels);
    // The surface starts with the top row and the bitmap with the bottom one, so rows are copied
    // from the last to the first.
    for (int y = icon.Height() - 1; y >= 0; --y)
        row = std::copy_n(&icon.Pixels()[y * icon.Width()], icon.Width(), row);
    SDL_SetWindowIcon(&window, surface.get());
}

}  // namespace

// The hints and signal settings come before SDL_Init, which acts on them as it starts.
WindowScreen::Video::Video(const std::string& programName) {
    // Left to choose, SDL falls back on a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_APP_NAME, programName.c_str());
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // SDL turns SIGINT and SIGTERM into its quit event, but not a signal that was inherited as ignored.
    std::signal(SIGINT, SIG_DFL);
    // Writing to a closed pipe then fails with an error instead of ending the program.
    std::signal(SIGPIPE, SIG_IGN);
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("there is no display to open a window on: ") + SDL_GetError());
    // SDL may start with text input on; SetCaret turns it on when there is a caret.
    SDL_StopTextInput();
}

// The video member is declared before the window and the painter, so this runs after both are
// destroyed, and also when opening the window throws.
WindowScreen::Video::~Video() {
    SDL_Quit();
}

WindowScreen::WindowScreen(Size size, const std::string& programName)
    : size(size), video(programName), window(NewWindow(size)), painter(*window) {
    FitViewport();
}

void WindowScreen::Open(const std::string& title, std::string_view iconPath) {
    // A quarter of the starting size: 558 by 992 may shrink to 140 by 248.
    const Size smallest = Scaled(Size(WindowSize()), 1.0f / SmallestFraction);
    SDL_SetWindowMinimumSize(window.get(), smallest.x, smallest.y);
    SDL_SetWindowTitle(window.get(), title.c_str());
    if (const Sprite icon = Assets::Get().FindSprite(iconPath)) SetIcon(*window, *icon.texture->Pixels());
    SDL_ShowWindow(window.get());
}

void WindowScreen::Show(DrawList newFrame) {
    if (newFrame == frame) return;
    frame = std::move(newFrame);
    stale = true;
    lastChange = Clock::Get().Uptime();
}

Bitmap WindowScreen::ReadPixels() {
    // Drawn anew from the frame at the screen's own size, so the window's size and margins do not
    // show in it.
    Bitmap pixels = Rasterise(frame, size);
    for (const DrawCommand& command : frame.commands)
        if (command.texture) command.texture->Unload();
    return pixels;
}

void WindowScreen::SetCaret(std::optional<Rect> newCaret) {
    if (newCaret == caret) return;
    if (newCaret) {
        const Size low = ToWindow(newCaret->min), high = ToWindow(newCaret->Max());
        // The caret's lower edge has the greater y in the window, hence the swapped order.
        const SDL_Rect area{low.x, high.y, high.x - low.x, low.y - high.y};
        SDL_SetTextInputRect(&area);
        // A caret that only moves keeps the running text input and just shifts its area.
        if (!caret) SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
    caret = newCaret;
}

std::string WindowScreen::Clipboard() const {
    const SdlPointer<char, SDL_free> text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

void WindowScreen::SetClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

// A device reset loses the uploaded textures, so they are dropped; it then goes on to the same
// refit and repaint as a resized or exposed window.
void WindowScreen::Notice(const SDL_Event& event) {
    if (event.type == SDL_RENDER_DEVICE_RESET)
        painter.DropAll();
    else if (event.type != SDL_WINDOWEVENT || (event.window.event != SDL_WINDOWEVENT_SIZE_CHANGED &&
                                               event.window.event != SDL_WINDOWEVENT_EXPOSED))
        return;
    FitViewport();
    stale = true;
}

void WindowScreen::Refresh() {
    if (std::exchange(stale, false)) painter.Paint(frame, viewport);
    // Runs even when nothing was painted, so that textures also age while the picture stands
    // still.
    painter.DropUnused();
}

Vec2 WindowScreen::FromWindow(Vec2 point) const {
    // An event names a pixel by its corner; its middle is on the same side of every edge either way up.
    const Vec2 real = (point + 0.5f) * pixelsPerPoint;
    return Vec2(real.x - viewport.area.x, viewport.area.y + viewport.area.h - real.y) / viewport.density;
}

Vec2 WindowScreen::ToWindow(Vec2 pixel) const {
    const Vec2 real = pixel * viewport.density;
    return Vec2(viewport.area.x + real.x, viewport.area.y + viewport.area.h - real.y) / pixelsPerPoint;
}

Vec2 WindowScreen::WindowSize() const {
    Size points{};
    SDL_GetWindowSize(window.get(), &points.x, &points.y);
    return points;
}

void WindowScreen::FitViewport() {
    const Size output = painter.OutputSize();
    // A window without area keeps its former viewport, as a density of 0 would be divided by
    // later.
    if (output.x <= 0 || output.y <= 0) return;
    const float density = ScaleToFit(size, output);
    // A 1080 by 1920 screen in an output of 1920 by 1080 gets density 0.5625, is shown 608 wide
    // and has margins of 656.
    const Size shown = Scaled(size, density), margin = (output - shown) / 2;
    viewport = {{margin.x, margin.y, shown.x, shown.y}, density};
    pixelsPerPoint = output.x / WindowSize().x;
}

// Puts draw lists into a window with SDL's renderer. It uploads a texture when a frame first needs it.
#pragma once

#include <SDL.h>

#include <map>
#include <vector>

#include "platform/desktop/SdlPointer.h"
#include "platform/graphics/DrawList.h"

// Where the device's screen lies in the window, in real pixels from the top left.
struct Viewport {
    SDL_Rect area{};
    float density = 1;
};

class SdlPainter {
public:
    // Throws std::runtime_error when the window cannot be drawn in.
    explicit SdlPainter(SDL_Window& window);

    Size OutputSize() const;
    void Paint(const DrawList& frame, const Viewport& viewport);
    // Frees the textures that are gone, or that have been off the screen for a while.
    void DropUnused();
    // After the graphics device was reset.
    void DropAll() { uploads.clear(); }

private:
    using TexturePointer = SdlPointer<SDL_Texture, SDL_DestroyTexture>;

    struct Upload {
        std::weak_ptr<const Texture> source;
        TexturePointer texture;
        double lastPainted = 0;
    };

    void PaintQuads(const DrawList& frame, const Viewport& viewport);
    void PaintOnProcessor(const DrawList& frame, const Viewport& viewport);
    void Flush(SDL_Texture* texture, const std::optional<Rect>& clip, const Viewport& viewport);
    SDL_Texture* Uploaded(const DrawCommand& command, float density);
    TexturePointer MakeTexture(const Bitmap& pixels);

    SdlPointer<SDL_Renderer, SDL_DestroyRenderer> renderer;
    SDL_BlendMode premultiplied;
    bool accelerated = false;
    // By texture and the number of halvings.
    std::map<std::pair<const Texture*, int>, Upload> uploads;
    std::vector<SDL_Vertex> batch;
    double lastPainted = 0;
};

/*
 * Paints a frame of draw commands through an SDL renderer, as batches of textured triangles where
 * the renderer takes the premultiplied blend mode, and otherwise as one picture made on the
 * processor. Paint notes the time, clears the output, sets the viewport and picks one of the two
 * ways. On the first way, Uploaded finds or makes each texture and Flush sends what has gathered
 * in the shared batch. Uploads carry the time of the last frame that used them, by which
 * DropUnused, called between frames, decides what to free.
 */
#include "platform/desktop/SdlPainter.h"

#include <bit>
#include <cmath>
#include <glm/common.hpp>
#include <stdexcept>

#include "platform/device/Clock.h"
#include "platform/graphics/Rasteriser.h"

namespace {

constexpr double SecondsKeptUnused = 3;

SDL_Color ToSdl(Color color) {
    return std::bit_cast<SDL_Color>(Premultiply(color));
}

// The frame's y runs up from the bottom and SDL's runs down from the top. At density 2 in an area
// 200 high, the point (10, 30) lands at (20, 140).
SDL_FPoint Place(Vec2 point, const Viewport& viewport) {
    return {point.x * viewport.density, viewport.area.h - point.y * viewport.density};
}

// Rounds the edges rather than the size, so that clips which share an edge still meet. At density
// 1.5, the spans 0 to 1 and 1 to 2 become 0 to 2 and 2 to 3.
SDL_Rect Place(const Rect& rect, const Viewport& viewport) {
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    const Rect within =
        rect.Intersection({{0, 0}, Vec2(viewport.area.w, viewport.area.h) / viewport.density});
    const SDL_FPoint low = Place(within.min, viewport), high = Place(within.Max(), viewport);
    return {round(low.x), round(high.y), round(high.x) - round(low.x), round(low.y) - round(high.y)};
}

}  // namespace

SdlPainter::SdlPainter(SDL_Window& window)
    : renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC)),
      premultiplied(SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                               SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                               SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD)) {
    if (!renderer) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    // A renderer that cannot do this blend mode refuses it here, and that alone decides how frames
    // are painted.
    accelerated = SDL_SetRenderDrawBlendMode(renderer.get(), premultiplied) == 0;
}

Size SdlPainter::OutputSize() const {
    Size size{};
    SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
    return size;
}

void SdlPainter::Paint(const DrawList& frame, const Viewport& viewport) {
    lastPainted = Clock::Get().Uptime();
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    const SDL_Color background = ToSdl(frame.background.WithAlpha(1));
    SDL_SetRenderDrawColor(renderer.get(), background.r, background.g, background.b, background.a);
    SDL_RenderClear(renderer.get());
    // Clearing ignores the viewport, so the margins take the background too. From here on
    // coordinates count from the area's corner, which is why Place adds no offset.
    SDL_RenderSetViewport(renderer.get(), &viewport.area);
    if (accelerated)
        PaintQuads(frame, viewport);
    else
        PaintOnProcessor(frame, viewport);
    SDL_RenderPresent(renderer.get());
}

void SdlPainter::DropUnused() {
    // While the picture stands still nothing is painted, yet its textures must stay. With the last
    // frame at 40 and the clock at 100, the limit is 40 and not 97, so what that frame used is
    // kept.
    const double longAgo = std::min(Clock::Get().Uptime() - SecondsKeptUnused, lastPainted);
    std::erase_if(uploads, [longAgo](const auto& entry) {
        return entry.second.source.expired() || entry.second.lastPainted < longAgo;
    });
}

// Neighbours that share their texture and clip go to the renderer as one batch.
void SdlPainter::PaintQuads(const DrawList& frame, const Viewport& viewport) {
    SDL_Texture* texture = nullptr;
    std::optional<Rect> clip;
    for (const DrawCommand& command : frame.commands) {
        SDL_Texture* wanted = command.texture ? Uploaded(command, viewport.density) : nullptr;
        if (command.texture && !wanted) continue;
        // The waiting vertices belong to the previous texture and clip, so they must go out before
        // either variable changes.
        if (wanted != texture || command.clip != clip) Flush(texture, clip, viewport);
        texture = wanted;
        clip = command.clip;
        const SDL_Color color = ToSdl(command.color);
        // Two triangles, 0-1-2 and 0-2-3, make up the quad.
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            // SDL refuses a whole batch for a coordinate a rounding error past the texture's edge.
            const Vec2 uv = glm::clamp(command.uv[corner], 0.0f, 1.0f);
            batch.push_back({Place(command.corners[corner], viewport), color, {uv.x, uv.y}});
        }
    }
    Flush(texture, clip, viewport);
}

// Without OpenGL, SDL's own fallback neither filters nor blends as the art needs.
void SdlPainter::PaintOnProcessor(const DrawList& frame, const Viewport& viewport) {
    const auto picture = MakeTexture(Rasterise(frame, {viewport.area.w, viewport.area.h}, viewport.density));
    // A bitmap's first row is its lowest, so the picture is flipped to stand upright.
    SDL_RenderCopyEx(renderer.get(), picture.get(), nullptr, nullptr, 0, nullptr, SDL_FLIP_VERTICAL);
}

void SdlPainter::Flush(SDL_Texture* texture, const std::optional<Rect>& clip, const Viewport& viewport) {
    const SDL_Rect area = clip ? Place(*clip, viewport) : SDL_Rect{0, 0, viewport.area.w, viewport.area.h};
    // A clip wholly off the screen leaves an empty area, and its batch is dropped undrawn.
    if (!batch.empty() && !SDL_RectEmpty(&area)) {
        SDL_RenderSetClipRect(renderer.get(), &area);
        SDL_RenderGeometry(renderer.get(), texture, batch.data(), static_cast<int>(batch.size()), nullptr, 0);
    }
    batch.clear();
}

SDL_Texture* SdlPainter::Uploaded(const DrawCommand& command, float density) {
    const int halvings = command.Halvings(density);
    Upload& upload = uploads[{command.texture.get(), halvings}];
    // A new entry's empty source counts as expired. So does that of a texture that has died,
    // should another now live at its address, and both are uploaded afresh.
    if (upload.source.expired()) {
        const Bitmap pixels = command.texture->ForDrawing(halvings);
        command.texture->Unload();
        upload = {command.texture, MakeTexture(pixels)};
        SDL_SetTextureBlendMode(upload.texture.get(), premultiplied);
    }
    upload.lastPainted = lastPainted;
    return upload.texture.get();
}

// Gives null when SDL cannot create the texture; PaintQuads then skips the commands that want it.
SdlPainter::TexturePointer SdlPainter::MakeTexture(const Bitmap& pixels) {
    TexturePointer texture(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             pixels.Width(), pixels.Height()));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SDL_UpdateTexture(texture.get(), nullptr, pixels.Pixels().data(), pixels.Width() * sizeof(Pixel));
    return texture;
}

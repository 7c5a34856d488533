#include <gtest/gtest.h>

#include <cmath>

#include "platform/desktop/SdlPainter.h"
#include "support/TestWorld.h"

namespace {

constexpr int Side = 16;

// The painter in a hidden window, drawing into a texture that can be read back. It needs a display with
// OpenGL; the test window.painter gives it one.
struct Painting : testing::Test, TestWorld {
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window.reset(SDL_CreateWindow("", 0, 0, Side, Side, SDL_WINDOW_HIDDEN));
        ASSERT_TRUE(window) << SDL_GetError();
        painter.emplace(*window);
        renderer = SDL_GetRenderer(window.get());
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer, &info);
        ASSERT_TRUE(info.flags & SDL_RENDERER_ACCELERATED) << "the window draws without OpenGL";
        target.reset(
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, Side, Side));
        SDL_SetRenderTarget(renderer, target.get());
    }

    void TearDown() override {
        target.reset();
        painter.reset();
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    Pixel Middle(const DrawList& frame) {
        painter->Paint(frame, {{0, 0, Side, Side}, 1});
        std::array<Pixel, Side * Side> pixels{};
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), Side * sizeof(Pixel));
        return pixels[Side / 2 * Side + Side / 2];
    }

    SdlPointer<SDL_Window, SDL_DestroyWindow> window;
    std::optional<SdlPainter> painter;
    SDL_Renderer* renderer = nullptr;
    SdlPointer<SDL_Texture, SDL_DestroyTexture> target;
};

// A sprite baked at three pixels a unit, 288 pixels across, ends a rounding error past its texture's edge.
TEST_F(Painting, ATextureCoordinateJustPastTheEdgeStillDraws) {
    const float past = std::nextafter(1.0f, 2.0f), before = std::nextafter(0.0f, -1.0f);
    DrawCommand square{
        .texture = std::make_shared<const Texture>(Bitmap({4, 4}, Bitmap::Format::Rgba, {255, 0, 0, 255})),
        .corners = {{{0, 0}, {Side, 0}, {Side, Side}, {0, Side}}},
        .uv = {{{before, 0}, {past, 0}, {past, past}, {before, past}}},
        .color = Color::White()};
    EXPECT_EQ(Middle({.commands = {square}}), (Pixel{255, 0, 0, 255}));
}

}  // namespace

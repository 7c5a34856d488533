#include <benchmark/benchmark.h>

#include "platform/graphics/SpriteRenderer.h"
#include "support/TestWorld.h"

namespace {

// What a frame costs when nothing moves: the updates, and filling the draw list.
void StillFrameOfSprites(benchmark::State& state) {
    TestWorld test;
    const Sprite sprite = Sprite::Of(Bitmap({64, 64}, Bitmap::Format::Rgb));
    for (int i = 0; i < state.range(); ++i)
        SceneObject::Create("Clover").Add<SpriteRenderer>().sprite = sprite;
    for (auto _ : state) test.Step();
}
BENCHMARK(StillFrameOfSprites)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

// What a load pays for each trip that it plans and each postcard that has arrived, on the real content.
#include <benchmark/benchmark.h>

#include "data/master/ScriptableDataBase.h"
#include "pictures/PictureCreator.h"
#include "platform/assets/Assets.h"
#include "support/TestGame.h"
#include "travel/EventTimerManager.h"
#include "travel/TravelSimulator.h"

namespace {

// The dearest lunch makes the longest trips.
void PlanATrip(benchmark::State& state) {
    TestGame game;
    constexpr int DearestLunch = 7, FourLeafClover = 1000, Tool = 2002, OtherTool = 2005;
    game.Record().bagList = {DearestLunch, FourLeafClover, Tool, OtherTool};
    for (auto _ : state) {
        EventTimerManager::ResetEvent();
        TravelSimulator::GoTravel(3600);
    }
}

// Each postcard in turn, with its layers read from their files as they are in a real load.
void ComposeAndEncodeAPostcard(benchmark::State& state) {
    TestGame game;
    const auto& designs = SuperGameMaster::sDataBase->PictureDB.data;
    std::size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Assets nothingDecoded({Assets::BakedFolder()});
        state.ResumeTiming();
        benchmark::DoNotOptimize(
            PictureCreator::PictureCreate(designs[next++ % designs.size()].id, 0).EncodePng());
    }
}

BENCHMARK(PlanATrip)->Unit(benchmark::kMicrosecond);
BENCHMARK(ComposeAndEncodeAPostcard)->Unit(benchmark::kMillisecond)->Iterations(120);

}  // namespace

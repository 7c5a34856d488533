// What a save costs before the disk is involved, and with it, for the record of a game that is months old.
#include <benchmark/benchmark.h>

#include "support/TestGame.h"

namespace {

// Takes the place of DiskFiles in the run without the disk. Replace reports success and writes
// nothing, so a save goes through its whole course, and everything else behaves as in DiskFiles.
class DiscardingFiles : public DiskFiles {
public:
    bool Replace(const std::string&, ByteView) override { return true; }
};

void FillLikeALongGame(SaveDataFormat& record) {
    record.CloverList.resize(20);
    record.MailList.assign(100, {.title = "A present from a friend"});
    record.ItemList.resize(150);
    record.goalList.resize(50);
    record.evtList_timer.assign(12, {.evtValue = std::vector(24, 1)});
    // The copy doubles the load: two lists of 12 events with 24 values each, 576 values in all.
    record.evtList_active = record.evtList_timer;
}

template <class FileSystem>
void Save(benchmark::State& state) {
    TestGame game;
    FillLikeALongGame(game.Record());
    FileSystem files;
    for (auto _ : state) benchmark::DoNotOptimize(SuperGameMaster::SaveData());
}

void Import(benchmark::State& state) {
    TestGame game;
    FillLikeALongGame(game.Record());
    // Exported once, outside the loop, so that only reading is timed.
    const Bytes file = game.Record().Export();
    for (auto _ : state) {
        // Each pass fills a new record, so nothing is left over from the pass before. Making and
        // destroying it counts in the time.
        SaveDataFormat record;
        record.Import(file);
        benchmark::DoNotOptimize(record);
    }
}

BENCHMARK(Save<DiscardingFiles>)->Name("Save/BeforeTheDisk")->Unit(benchmark::kMicrosecond);
// Real time, because waiting for the disk uses hardly any CPU time, which is what would be
// measured otherwise.
BENCHMARK(Save<DiskFiles>)->Name("Save/Flushed")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(Import)->Name("Save/Import")->Unit(benchmark::kMicrosecond);

}  // namespace

// The fullest album there can be: how long a player waits for it, and what it costs in memory.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>

#include "data/master/Define.h"
#include "data/master/ScriptableDataBase.h"
#include "data/save/SaveManager.h"
#include "pictures/PictureCreator.h"
#include "pictures/album/PicturePanel.h"
#include "support/TestGame.h"

namespace {

constexpr int Pictures = Define::ALBUM_PAGE_MAX * Define::ALBUM_SET_PICTURES;
constexpr double OpeningSecondsAllowed = 0.5, MebibytesAllowed = 300;

// An album of `count` pictures, which take turns at the designs.
struct FullAlbum : TestGame {
    explicit FullAlbum(int count = Pictures, const std::function<std::vector<Bytes>()>& designs = Postcards) {
        SkipTutorial();
        SuperGameMaster::Set_AddAlbumPage(Define::ALBUM_PAGE_MAX - Define::ALBUM_PAGE_DEFAULT);
        const std::vector<Bytes> made = designs();
        for (int i = 0; i < count; ++i) {
            host.clock.Move(1);
            SuperGameMaster::saveMgr->Save_Picture(Picture::SaveType::Album, i, made[i % made.size()]);
        }
        Restart();
    }

    static std::vector<Bytes> Postcards() {
        std::vector<Bytes> designs;
        for (const auto& row : SuperGameMaster::sDataBase->PictureDB.data)
            designs.push_back(PictureCreator::PictureCreate(row.id, -1).EncodePng());
        return designs;
    }

    // Seconds from the change of scene until the album takes taps. A frame counts for no less than it would
    // last in a window.
    double Open() {
        world.LoadScene("Album");
        double seconds = 0;
        do {
            const auto start = std::chrono::steady_clock::now();
            Step();
            const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
            seconds += std::max(taken.count(), 1.0 / HeadlessHost::FramesPerSecond);
        } while (world.Live<UIMaster>().at(0)->Check_blockUI());
        return seconds;
    }

    PicturePanel& Panel() const { return *world.Live<PicturePanel>().at(0); }

    void RemoveThumbnails() {
        for (const std::string& name : SuperGameMaster::saveMgr->album_Path)
            host.files.Remove(Define::SaveName_Binary_PicDir() + name + ".tmb");
    }
};

double ResidentMebibytes() {
    double pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE) / (1 << 20);
}

void Open(benchmark::State& state, bool withThumbnails) {
    FullAlbum game;
    if (withThumbnails) game.Open();
    double slowest = 0;
    for (auto _ : state) {
        if (!withThumbnails) game.RemoveThumbnails();
        const double seconds = game.Open();
        state.SetIterationTime(seconds);
        slowest = std::max(slowest, seconds);
    }
    state.counters["slowest_ms"] = slowest * 1000;
    if (slowest > OpeningSecondsAllowed) state.SetLabel("OVER the 0.5 s allowed");
}

// The most memory held at once since the peak was last forgotten, in MiB.
double PeakMebibytes() {
    std::ifstream status("/proc/self/status");
    double peak = 0;
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) peak = std::stod(line.substr(6)) / 1024;
    return peak;
}

void ForgetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// A damaged folder's six pictures as large as the decoder takes, on the first page. Making them costs more
// than opening the album should, so the peak is counted from the opening on, also by the process's own
// figure.
void OpenHugePictures(benchmark::State& state) {
    FullAlbum game(Define::ALBUM_SET_PICTURES, [] {
        return std::vector<Bytes>{Bitmap({16384, 2048}, Bitmap::Format::Rgb, {90, 140, 60}).EncodePng()};
    });
    double peak = 0;
    for (auto _ : state) {
        game.RemoveThumbnails();
        ForgetPeak();
        state.SetIterationTime(game.Open());
        peak = std::max(peak, PeakMebibytes());
    }
    state.counters["peak_MiB"] = peak;
}

// Every page is drawn, after all the thumbnails have been loaded.
void LeafThrough(benchmark::State& state) {
    FullAlbum game;
    game.Open();
    while (!game.Panel().GetTexture_forIndex(Pictures - 1)) game.Step();
    double most = 0;
    for (auto _ : state) {
        game.Panel().PushNext();
        game.RunSeconds(1);
        game.Screenshot();
        most = std::max(most, ResidentMebibytes());
    }
    state.counters["resident_MiB"] = most;
    if (most > MebibytesAllowed) state.SetLabel("OVER the 300 MiB allowed");
}

BENCHMARK_CAPTURE(Open, , false)
    ->Name("Album600/Open/FirstVisit")
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Open, , true)
    ->Name("Album600/Open/WithThumbnails")
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(OpenHugePictures)
    ->Name("Album6/Open/HugePictures")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(LeafThrough)
    ->Name("Album600/LeafThrough")
    ->Iterations(Define::ALBUM_PAGE_MAX)
    ->Unit(benchmark::kMillisecond);

}  // namespace

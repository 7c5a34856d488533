// A frame of the real game, from its updates to its filled draw list, in each of the busier screens of a
// mid-game save. The headless host draws no pixels, so this is the game's own share of a frame.
#include <benchmark/benchmark.h>

#include <sstream>

#include "play/Script.h"
#include "support/TempFolder.h"

namespace {

struct Screen {
    const char* name;
    const char* lines;
};

const std::string MidGame = R"(include play/monkey/rich.steps
include play/trips/read-the-news.steps
wait 3
include play/trips/read-the-news.steps
)";

constexpr const char* House = "press MovePanel.Push_GoInHome\nawait MainIn\nwait 1\nwhile ScreenButton\n";

const Screen Screens[] = {
    {"garden", ""},
    {"house", House},
    {"packing",
     "press MovePanel.Push_GoInHome\nawait MainIn\nwait 1\nwhile ScreenButton\npress BagOpenUI\n"
     "while ScreenButton\n"},
    {"shop", "press MovePanel.Push_GoShop\nawait Shop\nwhile ScreenButton\n"},
    {"raffle",
     "press MovePanel.Push_GoShop\nawait Shop\npress UIMaster_Shop.PushRaffleButton\nawait Raffle\n"},
    {"album",
     "press SubMenuPanel.Push_Menu\npress SubMenuPanel.Push_Collect\npress CollectionMovePanel.Push_Album\n"
     "await Album\n"},
    {"records",
     "press SubMenuPanel.Push_Menu\npress SubMenuPanel.Push_Collect\n"
     "press CollectionMovePanel.Push_Present\nawait Present\n"},
    {"mail", "press Post.OpenMailUI\nwhile ScreenButton\n"},
};

void TimeFrames(benchmark::State& state, const std::string& name, const std::string& setUp) {
    state.SetLabel(name);
    TempFolder folder;
    Player player{Options(), HeadlessOptions{.dataFolder = folder.Path()}};
    Script script{player, 5};
    std::istringstream lines(MidGame + setUp);
    script.RunLines(lines, name);
    for (auto _ : state) player.Step();
}

void FrameOfScreen(benchmark::State& state) {
    const Screen& screen = Screens[state.range()];
    TimeFrames(state, screen.name, screen.lines + std::string("wait 1\n"));
}
BENCHMARK(FrameOfScreen)->DenseRange(0, std::size(Screens) - 1)->Unit(benchmark::kMicrosecond);

// The raffle's ball bouncing down through the pins: the first two seconds of a roll, frame by frame.
void FrameOfRaffleRoll(benchmark::State& state) {
    TimeFrames(
        state, "raffle roll",
        "give tickets 10\npress MovePanel.Push_GoShop\nawait Shop\npress UIMaster_Shop.PushRaffleButton\n"
        "await Raffle\nwhile ScreenButton\npress RaffelPanel.PushRollButton\n");
}
BENCHMARK(FrameOfRaffleRoll)->Iterations(120)->Unit(benchmark::kMicrosecond);

}  // namespace

#include <cstdio>
#include <cstdlib>

#include "app/Edition.h"
#include "app/Identity.h"
#include "app/Options.h"
#include "platform/assets/Assets.h"
#include "platform/core/Journal.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/device/Settings.h"
#include "platform/scene/World.h"

namespace {

// The player's build keeps its log to itself. PONDTRAIL_JOURNAL=1 lets it out on the standard error stream,
// for ./bench to time what the game does.
void LetTheJournalOutIfAsked() {
    if (!std::getenv("PONDTRAIL_JOURNAL")) return;
    Journal::SetListener([](Journal::Level, std::string_view line) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    });
}

int RunGame(int argc, char** argv) {
    Options options;
    const std::string about = GameIdentity().name + ": a frog, a garden, and postcards from far away.";
    if (!options.Parse(argc, argv, about)) return 0;
    Edition::RegisterComponents();
    LetTheJournalOutIfAsked();

    Settings settings(options.LoadSettings());
    Assets assets({Assets::BakedFolder()});
    DesktopHost host(
        {.identity = GameIdentity(), .dataFolder = options.dataFolder, .screenSize = options.screenSize});
    World world;
    world.LoadScene(options.firstScene);
    host.Run(world);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return ReportFailure([=] { return RunGame(argc, argv); });
}

/*
 * A command-line tool that loads the game's content without a screen and either writes contact
 * sheets or simulates players. The arguments are parsed before anything is loaded, so asking for
 * help or a mistyped option ends the run early. The exit code of `simulate` tells whether every
 * target was met.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>

#include "app/Components.h"
#include "app/Options.h"
#include "data/SuperGameMaster.h"
#include "platform/Components.h"
#include "platform/assets/Assets.h"
#include "platform/device/Settings.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/scene/World.h"
#include "world/Report.h"
#include "world/Sheets.h"

namespace {

namespace fs = std::filesystem;

struct ScratchFolder {
    ScratchFolder() {
        // mkdtemp writes the final name over the X's, so from here on `path` is the folder that
        // exists.
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    }
    ~ScratchFolder() {
        // A destructor must not throw, so a folder that cannot be removed is left behind.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }

    std::string path = fs::temp_directory_path() / "pondtrail-XXXXXX";
};

// A new game's master, loaded and then standing still, without scenes.
struct LoadedGame {
    LoadedGame() {
        RegisterPlatformComponents();
        RegisterGameComponents();
        Template::Find("common/SuperGameMaster").Instantiate<SuperGameMaster>().SetEnabled(false);
        while (SuperGameMaster::nowLoading) host.Step();
    }

    // The order of the members counts: the host needs the folder's path, and as destruction runs
    // backwards, the folder goes last.
    ScratchFolder data;
    HeadlessHost host{{.dataFolder = data.path, .screenSize = SheetScreen}};
    Settings settings;
    Assets assets{{Assets::BakedFolder()}};
    World world;
};

int Run(int argc, char** argv) {
    CLI::App commandLine("Shows what the content adds up to.");
    commandLine.require_subcommand(1);

    std::string folder;
    CLI::App* sheets =
        commandLine.add_subcommand("sheets", "Write contact sheets of all postcards and items");
    sheets->add_option("folder", folder, "Where to write them")->required();

    int players = 40;
    CLI::App* simulate = commandLine.add_subcommand("simulate", "Play many years, and judge the balance");
    simulate->add_option("--players", players, "Of each kind")
        ->check(CLI::Range(1, 10000))
        ->capture_default_str();
    CLI11_PARSE(commandLine, argc, argv);

    // Never used by name, but the calls below read the tables that it has loaded, so it has to
    // live until they return.
    const LoadedGame game;
    if (*simulate) return ReportBalance(players) ? EXIT_SUCCESS : EXIT_FAILURE;
    WriteSheets(folder);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    return ReportFailure([=] { return Run(argc, argv); });
}

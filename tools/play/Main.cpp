/*
 * Plays one script from the command line in a game without a window. The options fill the device
 * settings, the data folder is locked, and then the player runs the script and quits in good
 * order. An error skips that quit and travels on to ReportFailure, with the controls on offer
 * added if the game is running.
 */
#include <CLI/CLI.hpp>

#include "app/Identity.h"
#include "platform/storage/DataFolder.h"
#include "play/Controls.h"
#include "play/Script.h"

namespace {

int Play(int argc, char** argv) {
    Options options;
    HeadlessOptions device;
    std::string script, now;
    const auto addOwn = [&](CLI::App& commandLine) {
        commandLine.add_option("--now", now, "The clock at the start")->type_name("\"YYYY-MM-DD HH:MM:SS\"");
        commandLine.add_option("--seed", device.seed, "Of the random numbers")->type_name("N");
        commandLine.add_option("script", script, "The play script, or - for the standard input")->required();
    };
    const std::string about = "Plays " + GameIdentity().name + " from a script, without a window.";
    if (!options.Parse(argc, argv, about, addOwn)) return 0;

    if (!now.empty()) {
        const auto start = DateTime::Parse(now);
        if (!start) throw std::invalid_argument("--now: '" + now + "' is no date and time");
        device.start = *start;
    }
    device.identity = GameIdentity();
    device.dataFolder = options.dataFolder;
    device.screenSize = options.screenSize;

    // Declared before the player, so the lock is let go only after the player has been destroyed.
    const DataFolderLock lock(PrepareDataFolder(options.dataFolder));
    Player player(options, device);
    try {
        Script(player, device.seed).RunFile(script);
    } catch (const std::exception& error) {
        // The list of controls needs a world, so without one the error goes on unchanged.
        if (!player.Running()) throw;
        throw std::runtime_error(fmt::format("{}\nControls in {}:\n{}", error.what(),
                                             World::Get().SceneName(), Controls::Describe()));
    }
    player.Quit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return ReportFailure([=] { return Play(argc, argv); });
}

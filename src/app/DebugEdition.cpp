/*
 * Adds the debug tools to the game's own components, and a --scene option to the shared command
 * line.
 */
#include <CLI/CLI.hpp>

#include "app/Components.h"
#include "app/Edition.h"

void Edition::RegisterComponents() {
    RegisterGameComponents();
    RegisterDebugComponents();
}

void Edition::AddOptions(CLI::App& commandLine, std::string& firstScene) {
    // The check applies only to a value that is given: without the option firstScene keeps its
    // default, "StartScene", which the list itself would refuse.
    commandLine.add_option("--scene", firstScene, "Opens a test scene instead of the game")
        ->type_name("NAME")
        ->check(CLI::IsMember({"TestAd", "TestLocalVorozCode", "TestRemoteSettings", "TestSaveData",
                               "TestSkelton", "TestUiListScene", "TestVersion"}));
}

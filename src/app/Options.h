// The command line that all of the game's programs share.
#pragma once

#include <functional>
#include <string>

#include "platform/assets/Yaml.h"
#include "platform/core/Math.h"

namespace CLI {
class App;
}

struct Options {
    // False when help was asked for, and has been printed. Throws on a wrong command line.
    bool Parse(int argc, char** argv, const std::string& about,
               const std::function<void(CLI::App&)>& addMore = {});
    Yaml LoadSettings() const;

    std::string dataFolder;
    std::string settingsFile;
    Size screenSize{640, 1138};
    std::string firstScene = "StartScene";
};

// Runs a program's body. Whatever it throws becomes one line on the standard error stream, and the exit
// code 1.
int ReportFailure(const std::function<int()>& body);

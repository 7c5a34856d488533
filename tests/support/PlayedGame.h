// The whole game, driven by play-script lines, for journeys that also need a server or a failing disk.
#pragma once

#include <gtest/gtest.h>

#include <sstream>

#include "data/SuperGameMaster.h"
#include "play/Script.h"
#include "support/TempFolder.h"

class PlayedGame : public testing::Test {
protected:
    // A line that fails throws.
    void Play(const std::string& lines) {
        std::istringstream stream(lines);
        script.RunLines(stream, "lines");
    }

    static SaveDataFormat& Record() { return SuperGameMaster::saveData.value(); }

    TempFolder folder;
    Player player{Options(), HeadlessOptions{.dataFolder = folder.Path()}};
    Script script{player, 1};
};

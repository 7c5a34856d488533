// The real game, standing in the garden with the tutorial behind it. A test arranges the record in code,
// where a play script could not, and goes on in the language of play scripts.
#pragma once

#include <gtest/gtest.h>

#include <sstream>

#include "data/SuperGameMaster.h"
#include "play/Controls.h"
#include "play/Script.h"
#include "support/TempFolder.h"

class PlayedTest : public testing::Test {
protected:
    void SetUp() override { Play("skip-tutorial"); }

    // A line that fails ends the test.
    void Play(const std::string& lines) {
        std::istringstream stream(lines);
        script.RunLines(stream, "line");
    }

    // The first object in sight with that name.
    static SceneObject& Shown(const std::string& name) { return *Controls::Named(name).at(0); }
    static SaveDataFormat& Record() { return SuperGameMaster::saveData.value(); }

    TempFolder folder;
    Player player{{}, {.dataFolder = folder.Path()}};
    Script script{player, 1};
};

// The real game, standing in the garden with the tutorial behind it. A test arranges the record in code,
// where a play script could not, and goes on in the language of play scripts.
#pragma once

#include "play/Controls.h"
#include "support/PlayedGame.h"

class PlayedTest : public PlayedGame {
protected:
    void SetUp() override { Play("skip-tutorial"); }

    // The first object in sight with that name.
    static SceneObject& Shown(const std::string& name) { return *Controls::Named(name).at(0); }
};

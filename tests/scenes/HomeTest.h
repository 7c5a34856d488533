// The real game with the tutorial behind it, standing in the garden.
#pragma once

#include <gtest/gtest.h>

#include "data/SuperGameMaster.h"
#include "platform/graphics/Camera.h"
#include "play/Player.h"
#include "play/Shortcuts.h"
#include "support/TempFolder.h"

class HomeTest : public testing::Test {
protected:
    void SetUp() override {
        player.Start();
        Settle();
        Shortcuts::SkipTutorial();
        Reload();
    }

    void Settle() {
        ASSERT_TRUE(player.WaitFor(
            [this] { return World::Get().SceneName() != "InitScene" && player.SceneSettled(); }, 30));
    }

    void Reload(double secondsAway = 0) {
        player.Away(secondsAway);
        Settle();
    }

    // Opens a scene on the record as it stands, without a load and without what leaving would save.
    void Open(Scenes scene) {
        SuperGameMaster::setNextScene(scene);
        Settle();
    }

    template <class T>
    static T& The() {
        return *Ref<T>(World::Get().Root().FindInChildren<T>(Search::All));
    }

    static SaveDataFormat& Record() { return SuperGameMaster::saveData.value(); }
    static Vec2 Pixel(Vec2 worldPoint) { return Camera::WorldToScreen()(worldPoint); }

    TempFolder folder;
    Player player{{.firstScene = "InitScene"}, {.dataFolder = folder.Path()}};
};

// The drivers of the two small scenes that come before the game. Each acts once, in its first frame.
#pragma once

#include "platform/scene/Component.h"

// The entry: goes on to the loading scene, by way of the tracking screen when that has something to say.
class StartScene : public Component {
private:
    void OnStart() override { LoadNextScene(); }
    static void LoadNextScene();
};

// The loading scene. The game master starts the first loading by itself; coming back here later asks for
// another.
class InitScene : public Component {
private:
    void OnStart() override { InvokeSuperGameMasterInit(); }
    static void InvokeSuperGameMasterInit();
};

// The scenes that the game master can be asked for. _Reload and _Prev are requests, not places: run the whole
// loading again, and go back to where the player came from.
#pragma once

#include "platform/core/Enum.h"

NAMED_ENUM(Scenes, NONE = -1, InitScene, _Reload, _Prev, MainOut, MainIn, Shop, Raffle, Present, Album,
           Exchange, StartScene, Tracking);

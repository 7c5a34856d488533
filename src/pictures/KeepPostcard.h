// Moving a postcard that has arrived into the album.
#pragma once

#include "platform/core/DateTime.h"
#include "platform/graphics/Sprite.h"

class UIMaster;

// Stores the postcard of the active event evtId, ends that event and saves. When the album is full or cannot
// be written it returns false, and the postcard goes on waiting.
[[nodiscard]] bool KeepPostcard(UIMaster& ui, int evtId, const Sprite& postcard, DateTime date);

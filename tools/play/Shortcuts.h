// Lines that put the record into a state which would take days of play to reach. Each saves it. Postcard
// changes nothing: it composes what the picture line writes to a file.
#pragma once

#include "platform/graphics/Bitmap.h"
#include "play/Words.h"

namespace Shortcuts {

// A postcard of that design of the picture table, without a companion, as "give pictures" files them.
Bitmap Postcard(int design);

// "clover 300", "tickets 5", "coupons 20", "requests 2", "item 3009 2", "pictures 60", "GOTRAVEL 5"
void Give(Words& words);
// "titles", or a first-time hint such as "FIRST_BUY_TOOL".
void Forget(Words& words);
// A frog called Moss, at home, with the tutorial and every first-time help behind it.
void SkipTutorial();

}  // namespace Shortcuts

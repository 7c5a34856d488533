// Contact sheets, for judging pictures side by side.
#pragma once

#include <string>

#include "platform/core/Math.h"

// What lies off the screen is not drawn, so the screen has to hold a whole sheet.
inline constexpr Size SheetScreen{2200, 1400};

// Each postcard comes from the game's composer four times: with the frog alone, and with each companion.
void WriteSheets(const std::string& folder);

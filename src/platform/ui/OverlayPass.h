// What the frame needs of the immediate-mode overlay.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"

struct DrawList;

namespace Overlay {

// A button or a scroll region of the last frame lies over this pixel (from the bottom left).
bool Covers(Vec2 pixel);
// What the labels and buttons of the last frame said.
const std::vector<std::string>& LastWords();
// Adds what was asked for since the last call.
void Flush(DrawList& list);

}  // namespace Overlay

// The widgets' share of a frame.
#pragma once

struct DrawList;

namespace Interface {

// Hit-tests this frame's touches on widgets and colliders, and sends them their events.
void DispatchPointerEvents();
// Fits canvases to the main camera's view, then runs layout groups and fitters.
void Arrange();
// Adds every canvas in sorting order, then the immediate-mode overlay.
void Draw(DrawList& list);

}  // namespace Interface

// The advice beside the open mailbox that leads to the tracking screen. All three steps do nothing unless
// tracking is refused.
#pragma once

class SceneObject;

namespace TrackingConfigView {

inline constexpr char viewPath[] = "UIMaster/TrackingConfigView";

// Null, with a warning, in a scene that has none.
SceneObject* FindView();

// When the garden starts, when the mailbox opens, and when it closes.
void Init();
void Enable();
void Disable();

}  // namespace TrackingConfigView

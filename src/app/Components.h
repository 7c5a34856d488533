// The one place where components are made known to layouts, a file per folder of src/.
#pragma once

void RegisterFoundationComponents();
void RegisterDataComponents();
void RegisterTravelComponents();
void RegisterPictureComponents();
void RegisterServiceComponents();
void RegisterSceneComponents();
void RegisterScreenComponents();
// Only the debug programs have these.
void RegisterDebugComponents();

// The platform's, and all of the above but the debug tools.
void RegisterGameComponents();

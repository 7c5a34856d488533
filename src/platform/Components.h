#pragma once

// Makes the platform's own components known to layouts.
void RegisterPlatformComponents();

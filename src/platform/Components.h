// Makes the platform's own components known to layouts.
#pragma once

void RegisterPlatformComponents();

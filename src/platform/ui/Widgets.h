#pragma once

// Makes every widget known to layouts.
void RegisterWidgets();

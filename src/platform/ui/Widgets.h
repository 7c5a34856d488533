// Makes every widget known to layouts.
#pragma once

void RegisterWidgets();

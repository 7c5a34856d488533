#pragma once

#include <string>

// Plays the effect that Define::SEDict has under a key such as "SE_Enter", at the end of the frame.
void PlaySound(const std::string& key);

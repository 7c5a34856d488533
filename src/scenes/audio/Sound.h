// Plays the effect that Define::SEDict has under a key such as "SE_Enter", at the end of the frame.
#pragma once

#include <string>

void PlaySound(const std::string& key);

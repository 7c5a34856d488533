// Changes a value smoothly over a time.
#pragma once

#include <functional>

#include "platform/core/Enum.h"
#include "platform/scene/Job.h"

// OutBack overshoots a little before it settles.
NAMED_ENUM(Ease, Linear, In, Out, InOut, OutBack);

// Both run from 0 to 1.
float Eased(Ease ease, float progress);

// Calls `apply` with the eased progress in each frame from the next on, last with exactly 1, and then `done`.
// Ends early, without `done`, when the job is stopped or the owner destroyed.
Job Tween(const Tracked& owner, float seconds, std::function<void(float)> apply,
          std::function<void()> done = {}, Ease ease = Ease::Out);

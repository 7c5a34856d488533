// What the save record remembers of the tutorial.
#pragma once

#include "platform/core/Enum.h"

namespace Tutorial {

// MO steps take place in the garden, MI steps in the house and SH steps in the shop.
NAMED_ENUM(Step, NONE = -1, a0_MO_FrogTap, a1_MO_FrogName, a2_MO_GoHome, b0_MI_GoOut, c0_MO_GetStandby,
           c1_MO_GetClover, c2_MO_GoShop, d0_SH_BuyStandby, d1_SH_BuyItem, d2_SH_GoHome, e0_MI_OpenBag,
           e1_MI_ReStart, f0_MO_Standby, _StepMax, Complete = 99);

// The hints that are shown only once.
NAMED_ENUM(Flag, NONE = -1, TUTORIAL_CLOVER, TUTORIAL_FOURLEAF, FIRST_SHOW_DESK, FIRST_BUY_TOOL,
           FIRST_COME_FRIEND, FIRST_RAFFLE_ROLL, FIRST_OPTION_DOZE, FIRST_RADIO, FIRST_EVENT, _FlagMax = 10);

}  // namespace Tutorial

// The enumerations that the master tables, the constants and the save files share. Their numbers are stored,
// so they never change.
#pragma once

#include "platform/core/Enum.h"

// clang-format off
namespace Item {
NAMED_ENUM(Type, NONE = -1, LunchBox, Amulet, Tool, Specialty, _ElmMax);
NAMED_ENUM(EffectType, NONE = -1, HP, AREA_DECIDE, ITEM_PERCENT, WAY_SPEED, EVT_WAY, FRIENDSHIP, TELEPORT,
    FLAG_ITEM, _EffectTypeMax);
// The prefix tells which kind of effect an element belongs to.
NAMED_ENUM(EffectElm, NONE = -1,
    H_UP = 0, H_UP_RND, H_MAXTIME,
    A_EAST = 100, A_WEST, A_SOUTH, A_NOUTH, A_NEW_AREA = 199, A_PROMO = 1100,
    I_UP = 200, I_CLOVER, I_CLOVER_RND, I_TICKET,
    W_MOUNTAIN = 300, W_SEA, W_CAVE, W_SNOW, W_HEAT, W_NONE = 398, W_ALL,
    E_MOUNTAIN = 400, E_SEA, E_CAVE, E_SNOW, E_HEAT, E_NORMAL,
    F_NONE = 500, F_0, F_1, F_2,
    F_NONE_WINTER = 1500, F_0_WINTER, F_1_WINTER, F_2_WINTER,
    F_NONE_SUMMER = 1510, F_0_SUMMER, F_1_SUMMER, F_2_SUMMER,
    T_NONE = 600,
    FL_RARE = 700, FL_VEGETABLE, FL_FRUITS, FL_CONPEITO, FL_MANJU, FL_NORMAL, FL_PROMO = 1700);
}  // namespace Item

namespace Flag {
// The members from 0 up are the game's counters; the last three are worked out when asked for.
NAMED_ENUM(Type, DEFAULT = -1, GOTRAVEL, TRAVEL_TIMEMIN, TRAVEL_TIMEMAX, COLLECT_NUM, CLOVER_NUM, ROLL_NUM,
    VEGETABLE_NUM, FRUITS_NUM, MANJU_NUM, CONPEITO_COMBO, CONPEITO_COMBOMAX, NORMALFOODS_NUM, SPECIALTY_NUM,
    _TypeMax,
    GOAL_ID = -100, PKG_COLLECT = -200, PKG_SPECIALTY = -201);
// LESS and MORE include equality; WHETHER asks for a counter above zero.
NAMED_ENUM(Sign, LESS = -1, EQUAL, MORE, WHETHER);
}  // namespace Flag

namespace Prize {
NAMED_ENUM(Rank, NONE = -1, White, Blue, Green, Red, Gold, RankMax);
}

namespace Package {
NAMED_ENUM(DataType, NONE = -1, MainData, TravelData, PictureData, LanguageData);
NAMED_ENUM(Season, NONE = -1, SPRING, SUMMER, FALL, WINTER);
}  // namespace Package

namespace Node {
NAMED_ENUM(NodeType, Start = -1, NONE, Goal, Path, Detour, _NodeTypeMax);
NAMED_ENUM(WayType, NONE, Mountain, Sea, Cave, Snow, Heat, _WayTypeMax);
NAMED_ENUM(AND_OR, _ESC, AND, OR);
}  // namespace Node

namespace Picture {
NAMED_ENUM(Type, NONE = -1, Normal, Tools, Goal, Unique, _TypeMax);
NAMED_ENUM(TagType, NONE = -1, Normal, Tools, Goal, Unique, TagSet_Tools, TagSet_Goal, TagSet_Unique, _TagTypeMax);
NAMED_ENUM(RndType, NONE = -1, Back, Chara, _RndTypeMax);
NAMED_ENUM(SaveType, INDEX = -1, Album = 0, Temp = 9);
}  // namespace Picture

namespace Remote {
// The seasonal event.
NAMED_ENUM(Evt, NONE = -1, SNOW, SUMMER);
}  // namespace Remote

namespace CustomEvent {
NAMED_ENUM(Evt, Base, Event, EventExchange);
NAMED_ENUM(EvtVal, Base_Clover, Base_Coupon, Base_Ticket, Event_Enter);
}  // namespace CustomEvent
// clang-format on

// The scenes by the names of their layouts, and the values with which the program starts.
#pragma once

#include "platform/core/Enum.h"

NAMED_ENUM(BuildScene, Album, Exchange, InitScene, MainIn, MainOut, Present, Raffle, Shop, StartScene,
           TrackingConfig, TestAd, TestRemoteSettings, TestSaveData, TestSkelton, TestUiListScene,
           TestVersion, Template);

namespace GameConst {

inline constexpr int TargetFrameRate = 30;
inline const std::string StartUpScene = EnumName(BuildScene::StartScene);

}  // namespace GameConst

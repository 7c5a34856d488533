// The text of each member of Tag, for code that wants a string. `all` is indexed by the tag's value.
#pragma once

#include <array>
#include <string_view>

namespace TagName {

// This is the tag's name, not what an untagged object carries: AnyTag in Tag.h turns Tag::NoTag
// into an empty text for lookups and for Set.
inline constexpr std::string_view NoTag = "NoTag";
inline constexpr std::string_view Reserved1 = "Reserved1";
inline constexpr std::string_view Reserved2 = "Reserved2";
inline constexpr std::string_view Reserved3 = "Reserved3";
inline constexpr std::string_view MainCamera = "MainCamera";
inline constexpr std::string_view Reserved5 = "Reserved5";
inline constexpr std::string_view Reserved6 = "Reserved6";
inline constexpr std::string_view Clover = "Clover";
inline constexpr std::string_view MainCanvas = "MainCanvas";
inline constexpr std::string_view MainSafeArea = "MainSafeArea";
inline constexpr std::string_view Main = "Main";
inline constexpr std::string_view Debug = "Debug";
inline constexpr std::string_view SafeArea = "SafeArea";
inline constexpr std::string_view LocalWorldCanvas = "LocalWorldCanvas";
inline constexpr std::string_view SuperGameMaster = "SuperGameMaster";
inline constexpr std::string_view UIMaster = "UIMaster";

// The order must follow the enumerators of Tag, which count up from 0: all[4] is MainCamera and
// all[7] is Clover. The size is deduced, so a forgotten or swapped entry still compiles. SysTag
// numbers its members differently and can't be used as an index here.
inline constexpr std::array all{
    NoTag,      Reserved1,    Reserved2, Reserved3, MainCamera, Reserved5,        Reserved6,       Clover,
    MainCanvas, MainSafeArea, Main,      Debug,     SafeArea,   LocalWorldCanvas, SuperGameMaster, UIMaster};

}  // namespace TagName

// The pictures that code can name by a number: an image id is an index into `all`.
#pragma once

#include <array>
#include <string_view>

namespace ImageId {

inline constexpr std::string_view white = "ui/white";
inline constexpr std::string_view panel = "ui/panel";
inline constexpr std::string_view card = "ui/card";
inline constexpr std::string_view sheet = "ui/sheet";
inline constexpr std::string_view well = "ui/well";
inline constexpr std::string_view field = "ui/field";
inline constexpr std::string_view close = "ui/close";

inline constexpr std::array all{white, panel, card, sheet, well, field, close};

}  // namespace ImageId

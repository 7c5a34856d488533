// All text is UTF-8. These convert where characters have to be counted or cut.
#pragma once

#include <string>
#include <string_view>

namespace Utf8 {

// A byte that belongs to no valid sequence becomes U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

}  // namespace Utf8

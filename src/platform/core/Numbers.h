// Numbers out of text that came from outside.
#pragma once

#include <optional>
#include <string_view>

// A decimal integer and nothing else, though it may have a sign and white space around it.
std::optional<int> ParseInt(std::string_view text);

// The words that the player sees, in the current language:
//
//     label->SetText(Text(Lang::TextDB::NoEnough__1, Text(Lang::TextDB::Clover)));
#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

#include "data/master/Lang.h"

std::string FilledText(Lang::TextDB id, std::vector<std::string> args);

// The arguments, formatted as by fmt, take the places of "#0", "#1" and so on.
template <class... Args>
std::string Text(Lang::TextDB id, const Args&... args) {
    return FilledText(id, {fmt::format("{}", args)...});
}

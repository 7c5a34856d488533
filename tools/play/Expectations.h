// What an `expect` line can claim.
#pragma once

#include <functional>
#include <string>

#include "play/Player.h"
#include "play/Words.h"

struct Finding {
    bool holds;
    // What is there, for the message.
    std::string found;
};

// Reads the claim, and gives a function that looks whether it holds now.
std::function<Finding()> ReadClaim(Words& words, const Player& player);

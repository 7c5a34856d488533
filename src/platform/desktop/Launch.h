// Starts a program that lives on by itself: no shell comes between, and it gets none of our files, our
// terminal or our signals. False when it could not be started.
#pragma once

#include <string>
#include <vector>

bool Launch(std::vector<std::string> arguments);

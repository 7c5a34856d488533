// What differs between the player's programs and the debug ones. A program links one of the two editions.
#pragma once

#include <string>

namespace CLI {
class App;
}

namespace Edition {

void RegisterComponents();
// The debug edition lets the command line choose another first scene.
void AddOptions(CLI::App& commandLine, std::string& firstScene);

}  // namespace Edition

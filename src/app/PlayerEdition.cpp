/*
 * Registers the game's components alone and adds no options, so --scene is an error here.
 */
#include "app/Components.h"
#include "app/Edition.h"

void Edition::RegisterComponents() {
    RegisterGameComponents();
}

void Edition::AddOptions(CLI::App&, std::string&) {}

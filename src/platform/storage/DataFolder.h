// The folder where saves live.
#pragma once

#include <string>

#include "platform/storage/Descriptor.h"

// $XDG_DATA_HOME/NAME, NAME being the program's ProgramIdentity::fileName.
std::string DefaultDataFolder(const std::string& name);
// Makes the folder and gives its full path. Throws std::runtime_error when it cannot be made.
std::string PrepareDataFolder(const std::string& folder);

// Keeps a second copy of the game out of a data folder. It writes nothing, and ends with the process.
class DataFolderLock {
public:
    // Throws std::runtime_error when another copy holds it.
    explicit DataFolderLock(const std::string& path);

private:
    Descriptor folder;
};

/*
 * Finds a data folder, makes it and locks it. DefaultDataFolder only builds a path;
 * PrepareDataFolder has to come before DataFolderLock, which opens the folder but does not make
 * it.
 */
#include "platform/storage/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

std::string DefaultDataFolder(const std::string& name) {
    // An empty or relative value is passed over for HOME: with HOME=/home/me the result is
    // /home/me/.local/share/NAME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::string(data) + "/" + name;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/" + name;
    throw std::runtime_error("there is no home folder to save in; name a data folder with --data");
}

std::string PrepareDataFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw std::runtime_error(folder + ": the data folder cannot be made: " + error.message());
    return std::filesystem::canonical(folder);
}

// The lock hangs on the open descriptor, so it lasts as long as `folder` does. O_CLOEXEC keeps a
// program started from this one from inheriting it.
DataFolderLock::DataFolderLock(const std::string& path)
    : folder(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (!folder) throw std::runtime_error(path + ": the data folder cannot be opened");
    // A file system without locks is no reason not to play.
    if (flock(folder.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw std::runtime_error(path + ": another copy of the game is already running on this data folder");
}

/*
 * Spawns programs in sessions of their own and remembers their process ids. Ended children are
 * collected at the next launch, so they do not pile up as zombies.
 */
#include "platform/desktop/Launch.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {

std::vector<pid_t> launched;

void ReapEnded() {
    // Zero means still running; an ended child or an error takes the id off the list.
    std::erase_if(launched, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

}  // namespace

bool Launch(std::vector<std::string> arguments) {
    ReapEnded();
    std::vector<char*> argv;
    // The pointers lead into the arguments, which must stay unchanged until the spawn.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&files, stream, "/dev/null", O_RDWR, 0);
    // Comes after the three streams are opened, and closes every descriptor above them.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    sigset_t everySignal;
    sigfillset(&everySignal);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Signals ignored here would otherwise stay ignored in the new program.
    posix_spawnattr_setsigdefault(&attributes, &everySignal);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF);

    pid_t child = 0;
    const bool started = posix_spawnp(&child, argv[0], &files, &attributes, argv.data(), environ) == 0;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    if (started) launched.push_back(child);
    return started;
}

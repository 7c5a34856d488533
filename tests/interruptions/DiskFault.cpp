// Preloaded into a program, this counts the system calls that change files below DISK_FAULT_FOLDER, and lets
// the one with the number DISK_FAULT_AT go wrong. DISK_FAULT says how:
//
//     kill    the program is killed instead; a write gets half way first
//     full    the call finds the disk full, and so does every later write; a write gets half way first
//
// Each counted call is announced on the standard output, as "disk NUMBER CALL FILE".
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

int calls = 0;
bool diskFull = false;

std::string Setting(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool Watched(const std::string& path) {
    const std::string folder = Setting("DISK_FAULT_FOLDER");
    return !folder.empty() && path.starts_with(folder + "/");
}

std::string PathOf(int file) {
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(file), error);
    return std::filesystem::is_regular_file(path, error) ? path : "";
}

// Counts the call. True when it is the one to go wrong.
bool Chosen(const char* call, const std::string& path) {
    if (!Watched(path)) return false;
    dprintf(STDOUT_FILENO, "disk %d %s %s\n", ++calls, call, path.substr(path.rfind('/') + 1).c_str());
    return std::to_string(calls) == Setting("DISK_FAULT_AT");
}

int NoSpace() {
    errno = ENOSPC;
    return -1;
}

int Strike() {
    if (Setting("DISK_FAULT") == "kill") std::raise(SIGKILL);
    diskFull = true;
    return NoSpace();
}

}  // namespace

extern "C" ssize_t write(int file, const void* data, size_t size) {
    const std::string path = PathOf(file);
    if (diskFull && Watched(path)) return NoSpace();
    if (!Chosen("write", path)) return syscall(SYS_write, file, data, size);
    const ssize_t written = syscall(SYS_write, file, data, size / 2);
    Strike();
    return written;
}

extern "C" int fsync(int file) {
    return Chosen("fsync", PathOf(file)) ? Strike() : static_cast<int>(syscall(SYS_fsync, file));
}

extern "C" int rename(const char* from, const char* to) noexcept {
    return Chosen("rename", to) ? Strike() : renameat(AT_FDCWD, from, AT_FDCWD, to);
}

extern "C" int unlink(const char* path) noexcept {
    return access(path, F_OK) == 0 && Chosen("unlink", path) ? Strike() : unlinkat(AT_FDCWD, path, 0);
}

/*
 * Makes a folder with a unique name among the system's temporary files, fills it on request and
 * deletes it in the destructor.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

// Resolving the parent first keeps symbolic links out of Path(). mkdtemp then replaces the six X
// in the string itself.
TempFolder::TempFolder() : path(fs::canonical(fs::temp_directory_path()) / "pondtrail-XXXXXX") {
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
}

TempFolder::~TempFolder() {
    std::error_code error;
    // The overload with an error code keeps a failed removal from throwing out of a destructor.
    fs::remove_all(path, error);
}

std::string TempFolder::Write(const std::string& name, std::string_view contents) const {
    const fs::path file = fs::path(path) / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << contents;
    return file;
}

std::string TempFolder::Link(const std::string& name, const std::string& target) const {
    const fs::path link = fs::path(path) / name;
    fs::create_directories(link.parent_path());
    // The target is not checked, so a link to nothing can be made.
    fs::create_symlink(target, link);
    return link;
}

std::string TempFolder::Sparse(const std::string& name, std::uintmax_t length) const {
    // resize_file needs a file that exists; growing it from empty adds zeros without writing them.
    const std::string file = Write(name, "");
    fs::resize_file(file, length);
    return file;
}

// A fresh folder that is removed, with all that it holds, when the test ends.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return path; }
    // Makes the folders on the way, and gives the file's full path.
    std::string Write(const std::string& name, std::string_view contents) const;
    // A symbolic link at `name`, the folders on the way made.
    std::string Link(const std::string& name, const std::string& target) const;
    // A file of that length which takes no room on the disk.
    std::string Sparse(const std::string& name, std::uintmax_t length) const;

private:
    std::string path;
};

// A fresh folder that is removed, with all that it holds, when the test ends.
#pragma once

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

private:
    std::string path;
};

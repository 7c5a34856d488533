// Real files that fail where a test says. They are in force for as long as the object lives.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "platform/storage/DiskFiles.h"

class FailingFiles : public DiskFiles {
public:
    // Replacing, renaming and removing all count as writes. The next one is the first.
    void FailWrite(int nth) { FailWrites(nth, writes + nth); }
    // As if the disk had filled up, or the program had been killed.
    void FailWritesFrom(int nth) { FailWrites(nth, std::numeric_limits<int>::max()); }
    // These two go by how a path ends.
    void FailWritesOf(std::string ending) { unwritable.push_back(std::move(ending)); }
    // A file that fails to read stops failing once it is renamed away or replaced: what stands at its name
    // then is another.
    void FailReadsOf(std::string ending) {
        unreadable.push_back(std::move(ending));
        replaced.clear();
    }
    // As in a folder of another user's: nothing below it can be written, and the system says why.
    void RefuseWritesIn(std::string folder) { refused.push_back(std::move(folder)); }
    // Nothing fails from here on.
    void Mend();

    // A file that fails to read is unreadable, as a folder or a file that the player may not read is.
    FileRead Read(const std::string& path, std::size_t most) const override;
    bool Replace(const std::string& path, ByteView contents) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool Remove(const std::string& path) override;
    bool RemoveAll(const std::string& path) override;
    bool WritingIsRefused(const std::string& folder) const override;

    // How many were tried so far.
    int writes = 0;

private:
    void FailWrites(int nth, int last);
    bool MayWrite(const std::string& path);

    int firstFailure = 0, lastFailure = 0;
    std::vector<std::string> unreadable, unwritable, refused;
    std::vector<std::string> replaced;
};

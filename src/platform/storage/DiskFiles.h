// The machine's real files.
#pragma once

#include <limits>

#include "platform/storage/Files.h"

// Carries out Files on the disk and adds no fields, so each call looks at the disk afresh. Exists,
// HasEntry and Remove act on the name itself, even when it is a link, while KindOf and
// WritingIsRefused follow links to what lies behind. Read, Replace and Rename share their code
// with WholeFile, so both keep the same rules on bounds, drafts and flushing.
class DiskFiles : public Files {
public:
    bool Exists(const std::string& path) const override;
    bool HasEntry(const std::string& path) const override;
    FileRead Read(const std::string& path, std::size_t most) const override;
    std::vector<std::string> List(const std::string& folder) const override;
    bool Replace(const std::string& path, ByteView contents) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool Remove(const std::string& path) override;
    void RemoveDrafts(const std::string& folder, const std::function<bool(std::string_view)>& ours) override;
    bool MakeFolder(const std::string& path) override;
    bool WritingIsRefused(const std::string& folder) const override;
    Kind KindOf(const std::string& path) const override;
    std::optional<std::vector<std::string>> ListAll(const std::string& folder) const override;
    bool RemoveAll(const std::string& path) override;
};

// For content, the program's own input rather than the player's, which is read whichever Files is in force.
std::optional<Bytes> ReadFromDisk(const std::string& path,
                                  std::size_t most = std::numeric_limits<std::size_t>::max());

// What the tests of the game's files share: bytes written out by hand, and a save manager on a folder of its
// own.
#pragma once

#include <gmock/gmock.h>

#include <filesystem>

#include "data/SuperGameMaster.h"
#include "data/master/Lang.h"
#include "data/save/SaveManager.h"
#include "support/FailingFiles.h"
#include "support/ReadBack.h"
#include "support/TestWorld.h"

// Spells a file without the game's own codec.
struct HandBytes : Bytes {
    HandBytes& Ints(std::initializer_list<int> values) {
        for (const int value : values)
            for (const int shift : {24, 16, 8, 0}) push_back(static_cast<std::uint8_t>(value >> shift));
        return *this;
    }
    HandBytes& Raw(std::initializer_list<std::uint8_t> values) { return Append(values); }
    HandBytes& Append(ByteView bytes) {
        for (const std::uint8_t byte : bytes) push_back(byte);
        return *this;
    }
    HandBytes& Zeros(std::size_t count) { return Append(Bytes(count)); }
    HandBytes& Slot(std::string_view text, std::size_t width) {
        return Raw({0, static_cast<std::uint8_t>(text.size())})
            .Append(AsBytes(text))
            .Zeros(width - 2 - text.size());
    }
};

inline Bytes Truncated(const Bytes& bytes, std::size_t length) {
    return {bytes.begin(), bytes.begin() + length};
}

inline Bytes Flipped(Bytes bytes, std::size_t at, std::uint8_t bits) {
    bytes.at(at) ^= bits;
    return bytes;
}

// Dismisses every waiting notice, and says which they were.
inline std::vector<Lang::TextDB> TakeNotices() {
    std::vector<Lang::TextDB> told;
    for (NoticeQueue& notices = SuperGameMaster::notices; notices.Front(); notices.Answer())
        told.push_back(notices.Front()->text);
    return told;
}

class SaveFolder : public testing::Test, public TestWorld {
protected:
    SaveFolder() { Restart(); }
    ~SaveFolder() override { TakeNotices(); }

    // A manager that knows nothing yet, as at the start of the program.
    void Restart() {
        if (saves) saves->Object().Destroy();
        saves = &SceneObject::Create("Saves").Add<SaveManager>();
        saves->load_Binary_Version = 1.89f;
    }

    void Finish(Routine routine) {
        const Job job = saves->StartRoutine(std::move(routine));
        ASSERT_TRUE(RunUntil([&job] { return !job.Running(); }));
    }

    std::string Path(const std::string& name) const { return folder.Path() + "/" + name; }
    void Put(const std::string& name, ByteView bytes) const { folder.Write(name, AsText(bytes)); }
    std::optional<Bytes> Get(const std::string& name) const { return ReadBack(Path(name), host.files); }

    // The contents of the files that were set aside, in the data folder or one of its folders.
    std::vector<Bytes> Kept(const std::string& place = "") const {
        std::vector<Bytes> kept;
        const std::string prefix = place.empty() ? "" : place + "/";
        for (const std::string& name : files.List(Path(place)))
            if (name.find(".kept-") != std::string::npos) kept.push_back(*Get(prefix + name));
        return kept;
    }
    // The things other than files that were set aside.
    std::vector<std::string> KeptFolders(const std::string& place) const {
        std::vector<std::string> kept;
        for (const auto& entry : std::filesystem::directory_iterator(Path(place)))
            if (entry.is_directory() && entry.path().filename().native().find(".kept-") != std::string::npos)
                kept.push_back(entry.path().filename());
        return kept;
    }
    // An empty folder in place of whatever was at the name.
    void PutFolder(const std::string& name) const {
        std::filesystem::remove(Path(name));
        std::filesystem::create_directories(Path(name));
    }

    void EmptyFolder() {
        files.Mend();
        std::error_code noFolder;
        for (const std::string& place : {folder.Path(), Path("Picture")})
            for (const auto& entry : std::filesystem::directory_iterator(place, noFolder))
                if (entry.path() != Path("Picture") || !entry.is_directory())
                    std::filesystem::remove_all(entry.path());
        TakeNotices();
        Restart();
    }

    FailingFiles files;
    Ref<SaveManager> saves;
};

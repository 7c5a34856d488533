// Every small file of the data folder, read and written as the game does, with something hostile at its name.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>

#include "foundation/files/AppPath.h"
#include "foundation/files/FileUtil.h"
#include "platform/providers/standin/PracticeStore.h"
#include "platform/storage/Preferences.h"
#include "services/Analytics.h"
#include "support/FailingFiles.h"
#include "support/ReadBack.h"
#include "support/TestWorld.h"

namespace fs = std::filesystem;

namespace {

Bytes Text(std::string_view text) {
    const ByteView bytes = AsBytes(text);
    return {bytes.begin(), bytes.end()};
}

struct DataFolderFiles : testing::Test, TestWorld {
    // What was set aside of the file at `path`.
    std::vector<fs::path> KeptOf(const std::string& path) const {
        std::vector<fs::path> kept;
        for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path()))
            if (entry.path().filename().native().starts_with(fs::path(path).filename().native() + ".kept-"))
                kept.push_back(entry.path());
        return kept;
    }

    FailingFiles files;
};

struct Reader {
    std::string path;
    // Reads the file, changes it and writes it. True when the write succeeded.
    std::function<bool()> change;
    // Whether the file now reads back as changed.
    std::function<bool()> changed;
};

// Whatever stands at a file's name that its reader cannot take is kept, as it was, under another name, and
// the file is written anew: nothing is written over, no write fails for what is in the way, and what is
// written reads back.
TEST_F(DataFolderFiles, WhatCannotBeReadIsSetAsideAndTheFileWrittenAnew) {
    using LocalApplication::AppPath::GetDataPath;
    fs::create_directories(GetDataPath("images"));
    const Bytes picture = Text("a picture");
    const Reader readers[] = {
        {folder.Path() + "/preferences.json", [] { return Preferences::SetInt("asked", 1); },
         [] { return Preferences::GetInt("asked") == 1; }},
        {Analytics::FilePath(),
         [] {
             Analytics::Send(CustomEvent::Evt::Base, "clover", 1);
             return true;
         },
         [] { return ReadBack(Analytics::FilePath()).value_or(Bytes()).size() > 0; }},
        {folder.Path() + "/practice-store.json",
         [] {
             return PracticeStore().Acknowledge({"none", {}});
         },
         [this] { return ReadBack(folder.Path() + "/practice-store.json") == Text("[]"); }},
        {GetDataPath("images/note.png"),
         [&picture] {
             LocalApplication::FileUtil::Write(GetDataPath("images/note.png"), picture);
             return true;
         },
         [&picture] { return LocalApplication::FileUtil::Read(GetDataPath("images/note.png")) == picture; }},
    };
    enum Plant { Nothing, Folder, Pipe, DanglingLink, FarTooLong, MayNotBeRead };
    for (const Reader& reader : readers) {
        for (const Plant plant : {Nothing, Folder, Pipe, DanglingLink, FarTooLong, MayNotBeRead}) {
            SCOPED_TRACE(testing::Message() << reader.path << ", plant " << plant);
            const std::string& path = reader.path;
            fs::remove_all(path);
            for (const fs::path& earlier : KeptOf(path)) fs::remove_all(earlier);
            const std::string name = fs::path(path).lexically_relative(folder.Path());
            if (plant == Folder) folder.Write(name + "/theirs", "theirs");
            if (plant == Pipe) {
                ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
            }
            if (plant == DanglingLink) folder.Link(name, folder.Path() + "/nowhere");
            if (plant == FarTooLong) folder.Sparse(name, std::uintmax_t(100) << 30);
            if (plant == MayNotBeRead) {
                folder.Write(name, "theirs");
                files.FailReadsOf(fs::path(path).filename());
            }
            const fs::file_status before = fs::symlink_status(path);

            EXPECT_TRUE(reader.change());
            files.Mend();
            EXPECT_TRUE(reader.changed());
            const std::vector<fs::path> kept = KeptOf(path);
            if (plant == Nothing) {
                EXPECT_THAT(kept, testing::IsEmpty());
                continue;
            }
            EXPECT_EQ(kept.size(), 1u);
            if (kept.size() != 1) continue;
            EXPECT_EQ(fs::symlink_status(kept[0]).type(), before.type());
            if (plant == Folder) {
                EXPECT_EQ(ReadBack(kept[0] / "theirs"), Text("theirs"));
            }
            if (plant == FarTooLong) {
                EXPECT_EQ(fs::file_size(kept[0]), std::uintmax_t(100) << 30);
            }
            if (plant == MayNotBeRead) {
                EXPECT_EQ(ReadBack(kept[0]), Text("theirs"));
            }
        }
    }
}

}  // namespace

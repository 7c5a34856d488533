#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>

#include "platform/device/Clock.h"
#include "platform/storage/DataFiles.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Descriptor.h"
#include "platform/storage/Preferences.h"
#include "support/FailingFiles.h"
#include "support/ReadBack.h"
#include "support/TestWorld.h"

namespace {

struct Storage : testing::Test, TestWorld {
    std::string Contents(const std::string& path) {
        return std::string(AsText(ReadBack(path, files).value()));
    }
    std::optional<std::string> MaybeContents(const std::string& path) {
        return files.Exists(path) ? std::optional(Contents(path)) : std::nullopt;
    }

    FailingFiles files;
};

TEST_F(Storage, ReplacingNeverWritesIntoTheOldFile) {
    const std::string path = folder.Write("save", "old");
    std::ifstream reader(path);
    ASSERT_TRUE(files.Replace(path, AsBytes("newer")));
    EXPECT_EQ(std::string(std::istreambuf_iterator(reader), {}), "old");
    EXPECT_EQ(Contents(path), "newer");
}

TEST_F(Storage, AReplaceThatCannotBeWrittenLeavesTheOldFile) {
    const std::string path = folder.Write("save", "old");
    folder.Write("save.draft/in-the-way", "");
    folder.Write("other.draft", "left by a killed run");
    EXPECT_FALSE(files.Replace(path, AsBytes("new")));
    EXPECT_EQ(Contents(path), "old");
    EXPECT_EQ(files.List(folder.Path()), std::vector<std::string>{"save"});
}

TEST_F(Storage, WhateverStandsAtTheDraftsNameIsClearedAwayAndNeverWrittenThrough) {
    const TempFolder elsewhere;
    const std::string outside = elsewhere.Path() + "/outside";
    const std::function<void(const std::string&)> plant[] = {
        [&](const std::string& draft) { folder.Link(draft, elsewhere.Write("outside", "theirs")); },
        [&](const std::string& draft) { folder.Link(draft, outside); },
        [&](const std::string& draft) { folder.Write(draft, "left by a killed run"); },
        [&](const std::string& draft) { std::filesystem::create_directory(folder.Path() + "/" + draft); },
    };
    for (std::size_t kind = 0; kind < std::size(plant); ++kind) {
        SCOPED_TRACE(kind);
        const std::string path = folder.Write("save", "old");
        plant[kind]("save.draft");
        ASSERT_TRUE(files.Replace(path, AsBytes("new")));
        EXPECT_EQ(Contents(path), "new");
        EXPECT_FALSE(std::filesystem::is_symlink(path));
        EXPECT_EQ(MaybeContents(outside), kind == 0 ? std::optional<std::string>("theirs") : std::nullopt);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
        std::filesystem::remove(outside);
    }
}

// A pipe planted at a file's name has no end to read to, and opening it would wait for a writer: it is
// unreadable, at once, as any file that is not a plain one.
TEST_F(Storage, APipeAtAFilesNameIsUnreadableAtOnce) {
    const std::string path = folder.Path() + "/save";
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    auto read = std::async(std::launch::async, [&] { return files.Read(path, 1 << 20); });
    const bool atOnce = read.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    // A reader still waiting is let go, so that the test ends either way.
    if (!atOnce) Descriptor(open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    EXPECT_TRUE(atOnce);
    EXPECT_TRUE(read.get().Unreadable());
    EXPECT_TRUE(files.Exists(path));
}

// The one read tells every reader what it found, and reads no further than the bound.
TEST_F(Storage, AReadAnswersBytesMissingUnreadableOrTooLong) {
    using enum FileRead::Outcome;
    constexpr std::size_t Most = 8;
    folder.Write("plain", "12345678");
    folder.Write("folder/theirs", "theirs");
    folder.Link("dangling", folder.Path() + "/nowhere");
    folder.Link("link", folder.Path() + "/plain");
    folder.Write("longer", "123456789");
    folder.Sparse("vast", std::uintmax_t(100) << 30);
    folder.Write("refused", "theirs");
    files.FailReadsOf("refused");
    const std::pair<std::string, FileRead::Outcome> cases[] = {
        {"plain", Read},         {"link", Read},
        {"missing", Missing},    {"folder/theirs/below", Missing},
        {"dangling", Missing},   {"folder", Unreadable},
        {"refused", Unreadable}, {"longer", TooLong},
        {"vast", TooLong},
    };
    for (const auto& [name, outcome] : cases) {
        const FileRead found = files.Read(folder.Path() + "/" + name, Most);
        EXPECT_EQ(found.outcome, outcome) << name;
        EXPECT_EQ(AsText(found.bytes), outcome == Read ? "12345678" : "") << name;
    }
}

// The one write holds the bound of the file's reader and keeps, under another name, whatever stands at the
// name that the reader could not take. A name where something already is, whatever it is, is never the one
// that something is set aside at.
TEST_F(Storage, AWriteHoldsTheBoundAndSetsAsideWhatCannotBeRead) {
    const std::string path = folder.Write("file", "old");
    EXPECT_EQ(DataFiles::Write(path, AsBytes("123456789"), 8), DataFiles::Written::TooLong);
    EXPECT_EQ(Contents(path), "old");

    std::filesystem::remove(path);
    folder.Write("file/theirs", "theirs");
    const std::string stamp = Clock::Get().Now().Format("yyyyMMddHHmmssfff");
    folder.Write("file.kept-" + stamp + "/theirs", "theirs");
    folder.Link(
        "file.kept-" +
            DateTime::FromMilliseconds(Clock::Get().Now().Milliseconds() + 1).Format("yyyyMMddHHmmssfff"),
        folder.Path() + "/nowhere");
    ASSERT_EQ(DataFiles::Write(path, AsBytes("new"), 8), DataFiles::Written::Yes);
    EXPECT_EQ(Contents(path), "new");
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        if (std::filesystem::exists(entry.path() / "theirs")) kept.push_back(entry.path().filename());
    EXPECT_EQ(kept.size(), 2u);
}

// A file whose kept name would pass the longest path stays where it is, and setting it aside gives up at once
// rather than looking for a name that the system can take.
TEST_F(Storage, AFileThatCannotBeSetAsideStaysAndTheSearchForANameEnds) {
    // The folder, a slash, then folders and a file name of 200 letters or fewer, to 10 short of the longest.
    const std::size_t length = PATH_MAX - 10 - folder.Path().size() - 1;
    std::string name;
    while (length - name.size() > 200) name += std::string(199, 'd') + "/";
    name += std::string(length - name.size(), 'f');
    const std::string path = folder.Write(name, "old");
    ASSERT_LT(path.size(), std::size_t{PATH_MAX});

    EXPECT_FALSE(DataFiles::SetAside(path));
    EXPECT_EQ(Contents(path), "old");
}

// A link at a kept name takes it, whatever it leads to: one that loops, as a loop set aside by an earlier
// start is, stays a link and is not replaced by the next file set aside.
TEST_F(Storage, ALinkThatLoopsAtAKeptNameStays) {
    const std::string path = folder.Write("file", "new");
    const auto kept = [this](std::int64_t later) {
        return "file.kept-" + DateTime::FromMilliseconds(Clock::Get().Now().Milliseconds() + later)
                                  .Format("yyyyMMddHHmmssfff");
    };
    const std::string loop = folder.Link(kept(0), folder.Path() + "/" + kept(0));

    ASSERT_TRUE(DataFiles::SetAside(path));
    EXPECT_TRUE(std::filesystem::is_symlink(loop));
    EXPECT_EQ(Contents(folder.Path() + "/" + kept(1)), "new");
}

// Only the system's refusal counts, never a file in the way or a folder yet to be made.
TEST_F(Storage, AFolderThatMayBeWrittenIsNotRefused) {
    folder.Write("file", "theirs");
    for (const std::string place : {"", "/not-yet", "/not-yet/below", "/file", "/file/below"})
        EXPECT_FALSE(files.WritingIsRefused(folder.Path() + place)) << place;
}

TEST_F(Storage, PreferencesSurviveDamageAndReadErrors) {
    folder.Write("preferences.json", "{ broken");
    EXPECT_EQ(Preferences::GetInt("asked", 5), 5);
    ASSERT_TRUE(Preferences::SetInt("asked", 1));

    // One that cannot be read is kept aside, whole, and the settings start anew.
    files.FailReadsOf("preferences.json");
    EXPECT_TRUE(Preferences::SetInt("other", 2));
    files.Mend();
    EXPECT_EQ(Preferences::GetInt("asked", 5), 5);
    EXPECT_EQ(Preferences::GetInt("other"), 2);

    // Far too long to be the game's, and never read whole.
    folder.Sparse("preferences.json", std::uintmax_t(100) << 30);
    EXPECT_EQ(Preferences::GetInt("asked", 5), 5);
    ASSERT_TRUE(Preferences::SetInt("asked", 2));
    EXPECT_EQ(Preferences::GetInt("asked"), 2);
}

TEST_F(Storage, OneCopyAtATimeHoldsADataFolder) {
    {
        const DataFolderLock first(folder.Path());
        EXPECT_THROW(DataFolderLock{folder.Path()}, std::runtime_error);
    }
    EXPECT_NO_THROW(DataFolderLock{folder.Path()});
}

}  // namespace

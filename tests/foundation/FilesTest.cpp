/*
 * Exercises the file, path and picture helpers on a temporary data folder that Stage provides. The
 * file tests write a small tree, call the helpers and read the tree back, with attention to which
 * failures throw, which return false or nothing, and what a failed call leaves untouched.
 * FailingFiles and sparse files stand in for a refusing disk and for huge files. The texture tests
 * work on tiny bitmaps whose pixels can be worked out by hand.
 */
#include <filesystem>

#include "foundation/Stage.h"
#include "foundation/files/AppPath.h"
#include "foundation/files/Filer.h"
#include "foundation/graphics/SpriteUtil.h"
#include "foundation/graphics/TextureUtil.h"
#include "foundation/resources/ImageId.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/util/AssetPaths.h"
#include "support/FailingFiles.h"

using namespace LocalApplication;
using namespace LocalApplication::FileUtil;
using AppPath::GetDataPath;
using std::filesystem::filesystem_error;

using FileHelpers = Stage;
using Textures = Stage;

TEST_F(FileHelpers, CopyingNeedsATargetThatExists) {
    const std::string note = folder.Write("from/note.txt", "new"), from = GetDataPath("from"),
                      to = GetDataPath("to");
    folder.Write("from/deep/pebble.txt", "pebble");
    const std::string old = folder.Write("to/from/note.txt", "old"),
                      kept = folder.Write("to/from/kept.txt", "kept");

    // The target has to exist already, as a file or a folder; a new name is answered with false,
    // not an exception.
    EXPECT_FALSE(CopyFile(note, to + "/nothing.txt"));
    EXPECT_THROW(CopyFile(note, old, false), filesystem_error);
    EXPECT_THROW(Move(note, old), filesystem_error);
    EXPECT_THROW(Copy(from, from + "/deep"), filesystem_error);
    // None of the refused calls above has touched the existing note.
    EXPECT_EQ(ReadAsUtf8(old), "old");

    // Despite the trailing slash the folder itself goes into the target and merges with to/from:
    // the note is overwritten, and kept.txt, which the source lacks, stays.
    Copy(from + "/", to);
    Copy(note, to);
    EXPECT_EQ(ReadAsUtf8(old), "new");
    EXPECT_EQ(ReadAsUtf8(to + "/note.txt"), "new");
    EXPECT_TRUE(Exists(kept) && Exists(to + "/from/deep/pebble.txt"));
}

TEST_F(FileHelpers, ListsByPatternAndDeletesFilesOnly) {
    // The third path makes c.png a folder. The pattern in Glob finds it by name, while
    // GetFileInfos counts a.png alone and the cleaning leaves the folder standing.
    for (const char* name : {"cache/a.png", "cache/b.png.back", "cache/c.png/inside"})
        folder.Write(name, "x");
    const std::string cache = AppPath::GetCacheDirectory();
    EXPECT_THAT(Glob(cache, "?.p*g").value(), ElementsAre(cache + "/a.png", cache + "/c.png"));
    EXPECT_EQ(GetFileInfos(cache, "*.png").size(), 1u);
    EXPECT_FALSE(Glob(cache + "/missing"));
    EXPECT_THAT(GetPhotoFileInfo(), IsEmpty());
    EXPECT_TRUE(AppPath::CreatePhotoDirectory());
    EXPECT_FALSE(AppPath::CreatePhotoDirectory());

    EXPECT_TRUE(CleanCacheDirectory());
    EXPECT_THAT(Glob(cache).value(), ElementsAre(cache + "/c.png"));
}

TEST_F(FileHelpers, ReadsPartsAndReportsWhatIsMissing) {
    // A byte order mark, then a, then the two bytes of é: six bytes in all. The literal is split
    // because a directly after \xbf would be read as another hex digit.
    const std::string file = folder.Write("text",
                                          "\xef\xbb\xbf"
                                          "aé"),
                      missing = GetDataPath("no/such");
    EXPECT_EQ(ReadAsUtf8(file), "aé");
    // One question mark for each byte beyond ASCII: three for the mark and two for é.
    EXPECT_EQ(ReadAsAscii(file), "???a" + std::string(2, '?'));
    // Three bytes from offset 4: two are left in the file and the rest stays 0.
    EXPECT_THAT(ReadBytes(file, 3, 4), ElementsAre(0xc3, 0xa9, 0));
    EXPECT_THAT(ReadBytes(file, 1, 1 << 30), ElementsAre(0));
    EXPECT_FALSE(FileUtil::Read(missing) || LoadPng(missing));
    // A file that is no picture still yields a bitmap of 2 by 2, whereas a missing file yields
    // nothing.
    EXPECT_EQ(LoadPng(file)->Dimensions(), Size(2, 2));
    EXPECT_THROW(ReadBytes(missing, 1), filesystem_error);
    // The parent folder does not exist, and Write does not create it.
    EXPECT_THROW(Write(missing, {}), filesystem_error);
}

// Far longer than any file that these helpers are for: it is never read whole.
TEST_F(FileHelpers, ReadNoFurtherThanTheirBound) {
    // A sparse file has this length without taking the space. The wide type is needed because 100
    // << 30 does not fit an int.
    const std::string vast = folder.Sparse("images/vast.png", std::uintmax_t(100) << 30);
    EXPECT_THROW(FileUtil::Read(vast), filesystem_error);
    EXPECT_THROW(LoadPng(vast), filesystem_error);
    EXPECT_THROW(CopyFile(vast, folder.Path()), filesystem_error);
    // Even two bytes are refused: the length of the file counts, not the amount asked for.
    EXPECT_THROW(ReadBytes(vast, 2, 4), filesystem_error);
    EXPECT_THROW(Write(folder.Path() + "/images/long.png", Bytes(MostBytes + 1)), filesystem_error);
    EXPECT_FALSE(Exists(folder.Path() + "/images/long.png"));

    // The bound itself is still allowed; one byte more is not.
    const std::string bound = folder.Sparse("images/bound.png", MostBytes);
    EXPECT_EQ(FileUtil::Read(bound)->size(), MostBytes);
}

// So that a test's Files sees what they do, as it sees every other file of the game.
TEST_F(FileHelpers, ReachTheDiskThroughTheFilesInForce) {
    const std::string note = folder.Write("notes/note.txt", "note"), notes = GetDataPath("notes");
    // From here the disk refuses reads and writes by name until Mend, and deleting counts as a
    // write.
    FailingFiles disk;
    disk.FailReadsOf("note.txt");
    disk.FailWritesOf("note.txt");
    disk.FailWritesOf("notes");
    EXPECT_THROW(ReadAsUtf8(note), filesystem_error);
    EXPECT_THROW(DeleteFile(note), filesystem_error);
    EXPECT_THROW(DeleteAll(notes), filesystem_error);
    EXPECT_THROW(Write(note, AsBytes("other")), filesystem_error);
    disk.Mend();
    // What could not be read was set aside before the write.
    EXPECT_EQ(ReadAsUtf8(Glob(notes, "note.txt.kept-*").value().at(0)), "note");
    EXPECT_TRUE(DeleteAll(notes));
    EXPECT_FALSE(Exists(notes));
}

TEST_F(FileHelpers, BuildsPaths) {
    // A base that ends in a slash is a folder, and the space is escaped. Without the slash, as in
    // the next check, the last part counts as a file, so the path starts from /a/b.
    EXPECT_EQ(AppPath::GetRelativePath("/a/b/", "/a/b/c/e f.png"), "c/e%20f.png");
    EXPECT_EQ(AppPath::GetRelativePath("/a/b/file", "/a/x"), "../x");
    EXPECT_EQ(AppPath::GetRelativePathFromResourcesWithoutExt(AppPath::GetResourcesPath("bg/1.png")), "bg/1");
    EXPECT_EQ(AppPath::GetCharacterIconPath(0), "2d/image/char/icon/0001");
    EXPECT_THAT(AppPath::CreateTmpCacheImagePath(),
                testing::ContainsRegex("/cache/[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}\\.png$"));
    // A part that begins with a slash discards everything before it.
    EXPECT_EQ(Util::CombinePaths("a", {"b", "/c", "d"}), "/c/d");
    EXPECT_EQ(Util::CreatePngPathFromAssets("x.png"), Util::CreatePngPathFromAssets("x"));
}

TEST_F(FileHelpers, TheBrowserStaysInFoldersAndTellsWhereItClosed) {
    const std::string file = folder.Write("photos/one.png", "x");
    Filer filer;
    std::string closedIn;
    filer.OnClose().Subscribe([&](const std::string& directory) { closedIn = directory; });
    filer.Open();
    EXPECT_EQ(filer.currentDirectory, folder.Path());
    filer.ChangeDirectory(GetParent(file));
    // Changing to a file is ignored, so the browser closes in the photos folder and still lists
    // its one file.
    filer.ChangeDirectory(file);
    filer.Dispose();
    EXPECT_EQ(closedIn, GetDataPath("photos"));
    EXPECT_EQ(filer.infos.size(), 1u);
}

TEST_F(Textures, AreFoundByIdAndIndex) {
    const int count = std::ssize(ImageId::all);
    // Runs one step past both ends, so -1 and count must give no sprite.
    for (int id = -1; id <= count; ++id)
        EXPECT_EQ(bool(SpriteUtil::GetSprite(id)), id >= 0 && id < count) << id;
    EXPECT_EQ(ResourceManager::GetSprite("ui/digit", 3).name, "ui/digit/3");
    // An index too high in a known folder throws, while an unknown folder gives an empty sprite.
    EXPECT_THROW(ResourceManager::GetSprite("ui/digit", 99), std::out_of_range);
    EXPECT_FALSE(ResourceManager::GetSprite("no/such", 0));
}

TEST_F(Textures, BlendOnlyWhereTheyOverlap) {
    // Red at alpha 0.2 over white: green and blue become 255 * 0.8 = 204, and alpha becomes 0.2 *
    // 0.2 + 0.8 = 0.84, which is 214.
    const Pixel white{255, 255, 255, 255}, mixed{255, 204, 204, 214};
    Bitmap target({2, 2}, Bitmap::Format::Rgba, white), source = TextureUtil::Create(4, 4);
    // Out-of-range channels are clamped, so this fills with red 1, green 0, blue 0.
    TextureUtil::Fill(source, {2, 0, -1, 0.2f});
    // Lies wholly right of the 2 by 2 target and draws nothing; neither does the next call, whose
    // height is negative. The last one covers the right column alone.
    TextureUtil::DrawTexture(target, source, {2, 0});
    TextureUtil::DrawTexture(target, source, {0, 0}, {0, 0}, Size(2, -1));
    TextureUtil::DrawTexture(target, source, {1, 0});

    TextureUtil::SaveToPngFile(target, GetDataPath("blend.png"));
    const Bitmap loaded = LoadPng(GetDataPath("blend.png")).value();
    EXPECT_THAT(TextureUtil::Crop(loaded.Pixels(), {2, 2}, {0, 0}, {2, 2}),
                ElementsAre(white, mixed, white, mixed));
}

TEST_F(Textures, AreCroppedAndTurned) {
    const std::vector<Pixel> p{{0}, {1}, {2}, {3}, {4}, {5}};
    EXPECT_THAT(TextureUtil::Crop(p, {3, 2}, {1, 1}, {2, 1}), ElementsAre(p[4], p[5]));
    // Column 2 plus a width of 2 passes the row's end; it must throw and not run on into the next
    // row.
    EXPECT_THROW(TextureUtil::Crop(p, {3, 2}, {2, 0}, {2, 1}), std::out_of_range);
    // Uses the first four pixels as a 2 by 2 square: rows 0 1 and 2 3 become 2 0 and 3 1.
    EXPECT_THAT(TextureUtil::RotateMatrix(p, 2), ElementsAre(p[2], p[0], p[3], p[1]));
}

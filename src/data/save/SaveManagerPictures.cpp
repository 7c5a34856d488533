// The picture folder. A picture is written before the index names it and deleted after the index has dropped
// it, so an interruption can leave a stray file but never a gap in the album.
#include <algorithm>
#include <iterator>
#include <unordered_set>

#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "data/master/Lang.h"
#include "data/save/ByteConverter.h"
#include "data/save/PictureFormat.h"
#include "data/save/SaveManager.h"
#include "foundation/util/Indexes.h"
#include "platform/core/Journal.h"
#include "platform/storage/Files.h"

using LocalApplication::Util::IsValidIndex;
using Picture::SaveType;
using SaveFiles::BackupOf;
using SaveFiles::MostIndexBytes;
using SaveFiles::MostPictureBytes;
using SaveFiles::TryRead;

namespace {

constexpr std::string_view PictureEnding = ".sav";
constexpr std::string_view ThumbnailEnding = ".tmb";
constexpr float FirstVersionWithPlainNames = 1.05f;
constexpr float FirstVersionThatDeletesThumbnails = 1.4f;

std::string PathOf(std::string_view name) {
    return Define::SaveName_Binary_PicDir().append(name);
}

std::string IndexPath(bool back = false) {
    const std::string path = PathOf(Define::PicSaveDict.at(SaveType::INDEX));
    return back ? BackupOf(path) : path;
}

// The folder may be shared with other files, so only the names that the game gives its own are ever gathered
// or deleted.
bool IsNameOf(SaveType sType, std::string_view name, std::string_view ending = PictureEnding) {
    return SaveFiles::IsStampedName(name, Define::PicSaveDict.at(sType), ending);
}

// The folder's files of one kind, named as in the index.
std::vector<std::string> ListFolder(SaveType sType, std::string_view ending = PictureEnding) {
    std::vector<std::string> names;
    for (const std::string& file : Files::Get().List(Define::SaveName_Binary_PicDir())) {
        std::string name = "/" + file;
        if (IsNameOf(sType, name, ending)) names.push_back(std::move(name));
    }
    return names;
}

// What the game writes to the folder: the index, the pictures, their copies and the album's thumbnails.
bool IsWrittenByTheGame(std::string_view file) {
    const std::string name = "/" + std::string(file);
    const std::string& index = Define::PicSaveDict.at(SaveType::INDEX);
    const std::string copy = BackupOf(std::string(PictureEnding));
    const std::string thumbnail = std::string(PictureEnding).append(ThumbnailEnding);
    return name == index || name == BackupOf(index) || IsNameOf(SaveType::Album, name) ||
           IsNameOf(SaveType::Album, name, copy) || IsNameOf(SaveType::Album, name, thumbnail) ||
           IsNameOf(SaveType::Temp, name) || IsNameOf(SaveType::Temp, name, copy);
}

// The album's files, in the order of their names, also one that only its copy holds: a picture whose file
// could not be written again from its copy.
std::vector<std::string> AlbumFilesInFolder() {
    std::vector<std::string> names = ListFolder(SaveType::Album);
    for (const std::string& copy : ListFolder(SaveType::Album, BackupOf(std::string(PictureEnding))))
        names.push_back(copy.substr(0, copy.size() - BackupOf("").size()));
    std::ranges::sort(names);
    names.erase(std::ranges::unique(names).begin(), names.end());
    return names;
}

void MakePictureFolder() {
    const std::string folder = Define::SaveName_Binary_PicDir();
    if (!Files::Get().Exists(folder) && Files::Get().MakeFolder(folder))
        Journal::Info("[SaveManager] ◆ 写真ディレクトリ生成：{}", folder);
}

// A file that is there but cannot be read at all, as a folder or a pipe, unlike one that reads as damaged.
bool CannotBeRead(const SaveFiles::ReadFailure& failure) {
    return !failure.Missing() && !failure.Damaged();
}

// The names of the files that the entries lead to.
std::unordered_set<std::string_view> FilesNamedIn(
    std::initializer_list<const std::vector<std::string>*> lists) {
    std::unordered_set<std::string_view> named;
    for (const std::vector<std::string>* entries : lists)
        for (const std::string& entry : *entries) named.insert(PictureIndex::FileNameOf(entry));
    return named;
}

// Keeps the elements whose places are not going, in one pass however many are.
template <class T>
void DropPlaces(std::vector<T>& list, const std::vector<bool>& going) {
    std::size_t kept = 0;
    for (std::size_t at = 0; at < list.size(); ++at) {
        if (at < going.size() && going[at]) continue;
        if (kept != at) list[kept] = std::move(list[at]);
        ++kept;
    }
    list.resize(kept);
}

// The picture goes last, so that an interruption leaves no copy or thumbnail without it. Only an album
// picture has a thumbnail. A damaged index may name any file of the folder, so only a name that the game
// gives is deleted, also one behind the picture folder's own name, as older versions left some.
void RemovePictureFiles(SaveType sType, const std::string& name) {
    if (!PictureIndex::IsGivenName(sType, name)) return;
    const std::string path = PathOf(name);
    if (sType == SaveType::Album) Files::Get().Remove(std::string(path).append(ThumbnailEnding));
    Files::Get().Remove(BackupOf(path));
    Files::Get().Remove(path);
}

// A picture file has no checksum, but its PNG has. That is worth decoding only when the file and its copy
// differ.
void CheckAgainstCopy(const std::string& path, ByteView file, ByteView png) {
    const std::optional<Bytes> copy = SaveFiles::ReadUpTo(BackupOf(path), MostPictureBytes);
    if (copy && !std::ranges::equal(*copy, file) && !Bitmap::DecodePng(png))
        throw FormatError("the PNG is damaged");
}

// Each name is there once and leads to a file.
bool Plausible(const std::vector<std::string>& names) {
    const auto exists = [](const std::string& name) { return Files::Get().Exists(PathOf(name)); };
    return std::set(names.begin(), names.end()).size() == names.size() && std::ranges::all_of(names, exists);
}

bool Plausible(const PictureIndex& index) {
    return Plausible(index.album) && Plausible(index.tmp);
}

// A damaged name is still a name, and a damaged count still a count. They show beside the index's copy,
// unless that is merely behind. Answers how the copy could not be read.
std::optional<SaveFiles::ReadFailure> CheckAgainstCopy(const PictureIndex& index, ByteView file) {
    PictureIndex copy;
    if (auto failure = TryRead(IndexPath(true), MostIndexBytes,
                               [&copy](ByteView bytes) { copy = PictureIndex::Decode(bytes); }))
        return failure;
    if (copy == index || copy.album.size() < index.album.size() || !Plausible(copy)) return std::nullopt;
    if (!Plausible(index) || !std::ranges::equal(index.Encode(), file))
        throw FormatError("the index contradicts its copy");
    return std::nullopt;
}

}  // namespace

std::vector<std::string>& SaveManager::NamesOf(SaveType sType) {
    return sType == SaveType::Temp ? tmp_Path : album_Path;
}

bool SaveManager::WritePictureFile(const std::string& path, ByteView bytes, std::size_t most) {
    if (ReplaceFile(path, bytes, most)) return true;
    Journal::Error("[SaveManager] {} could not be written", path);
    TellWriteFailed(path);
    return false;
}

// The file decides: without its copy it is still kept.
bool SaveManager::WriteWithCopy(const std::string& path, ByteView bytes, std::size_t most) {
    MakePictureFolder();
    if (!WritePictureFile(path, bytes, most)) return false;
    WritePictureFile(BackupOf(path), bytes, most);
    return true;
}

Bytes SaveManager::ConvertBinary_PictureIndex() const {
    return PictureIndex{album_Path, tmp_Path}.Encode();
}

void SaveManager::ConvertBinary_PictureIndex(ByteView sByte) {
    PictureIndex index = PictureIndex::Decode(sByte, load_Binary_Version < FirstVersionWithPlainNames);
    album_Path = std::move(index.album);
    tmp_Path = std::move(index.tmp);
}

Bytes SaveManager::ConvertBinary_Picture(SaveType sType, int chgIdx, ByteView png, DateTime timeStamp) const {
    if (sType == SaveType::Album) return AlbumFile{png, timeStamp}.Encode();
    if (sType == SaveType::Temp)
        return TmpPictureFile{tmpPictureId.at(chgIdx), tmpPicture.at(chgIdx)}.Encode();
    return {};
}

Bytes SaveManager::ConvertBinary_Picture(ByteView sByte, SaveType sType, int chgIdx, bool isGetDateTime) {
    if (sType == SaveType::Album) {
        const ByteView part = isGetDateTime ? AlbumFile::DateBlock(sByte) : AlbumFile::Decode(sByte).png;
        return {part.begin(), part.end()};
    }
    if (sType == SaveType::Temp) {
        const TmpPictureFile file = TmpPictureFile::Decode(sByte);
        const std::size_t count = std::max<std::size_t>(tmpPictureId.size(), chgIdx + 1);
        tmpPictureId.resize(count);
        tmpPicture.resize(count);
        tmpPictureId.at(chgIdx) = file.eventId;
        tmpPicture.at(chgIdx).assign(file.png.begin(), file.png.end());
    }
    return {};
}

bool SaveManager::Update_PictureIndex() {
    if (!WriteWithCopy(IndexPath(), ConvertBinary_PictureIndex(), MostIndexBytes)) return false;
    Journal::Info("[SaveManager] ◆ 写真管理ファイルを更新：{}", IndexPath());
    return true;
}

bool SaveManager::Save_Picture(SaveType sType, int chgIdx, ByteView png, DateTime timeStamp, bool upDate) {
    if (sType != SaveType::Album && sType != SaveType::Temp) return Update_PictureIndex();

    const std::vector<std::string>& names = NamesOf(sType);
    if (upDate ? !IsValidIndex(names, chgIdx) : chgIdx != std::ssize(names)) {
        Journal::Error("[SaveManager] there is no place {} among {} pictures", chgIdx, names.size());
        return false;
    }
    const Bytes file = ConvertBinary_Picture(sType, chgIdx, png, timeStamp);
    const bool saved = upDate ? WriteWithCopy(PathOf(names[chgIdx]), file) && Update_PictureIndex()
                              : AddPicture(sType, file);
    if (!saved) return false;

    if (sType == SaveType::Temp)
        Journal::Info("[SaveManager] ◆ 一時保存写真を保存しました： chgIdx = {} [{}] name = {}", chgIdx,
                      file.size(), names[chgIdx]);
    else
        Journal::Info("[SaveManager] ◆ アルバム写真を保存しました： chgIdx = {}[{}] ({}) name = {}", chgIdx,
                      names.size(), file.size(), names[chgIdx]);
    return true;
}

bool SaveManager::AddPicture(SaveType sType, ByteView file) {
    std::vector<std::string>& names = NamesOf(sType);
    std::vector<std::string> taken = ListFolder(sType);
    taken.insert(taken.end(), names.begin(), names.end());
    const std::string name = SaveFiles::StampedName(Define::PicSaveDict.at(sType), PictureEnding, taken);

    names.push_back(name);
    if (WriteWithCopy(PathOf(name), file) && Update_PictureIndex()) return true;
    // A temporary postcard lives on in memory, so its name keeps its place beside it.
    if (sType == SaveType::Album) names.pop_back();
    RemovePictureFiles(sType, name);
    return false;
}

bool SaveManager::Delete_Picture(SaveType sType, int chgIdx) {
    return Delete_Pictures(sType, {chgIdx});
}

bool SaveManager::Delete_Pictures(SaveType sType, const std::vector<int>& chgIdxs) {
    if (sType != SaveType::Album && sType != SaveType::Temp) return Update_PictureIndex();

    std::vector<std::string>& names = NamesOf(sType);
    std::vector<bool> going(names.size());
    std::vector<std::string> gone;
    for (const int chgIdx : chgIdxs) {
        if (!IsValidIndex(names, chgIdx) || going[chgIdx]) continue;
        going[chgIdx] = true;
        gone.push_back(names[chgIdx]);
        Journal::Info("[SaveManager] ◆ 写真を削除します： sType = {} / chgIdx = {} / name = {}", sType,
                      chgIdx, names[chgIdx]);
    }
    if (gone.empty()) return false;

    const std::vector<std::string> before = names;
    DropPlaces(names, going);
    // A postcard is forgotten whatever becomes of the index: a later event may get its event's id.
    if (sType == SaveType::Temp) {
        DropPlaces(tmpPictureId, going);
        DropPlaces(tmpPicture, going);
    }
    if (!Update_PictureIndex()) {
        if (sType == SaveType::Album) names = before;
        return false;
    }
    // A damaged index may name one file twice, and the other entry keeps it.
    const auto named = FilesNamedIn({&album_Path, &tmp_Path});
    for (const std::string& name : gone)
        if (!named.contains(PictureIndex::FileNameOf(name))) RemovePictureFiles(sType, name);
    return true;
}

bool SaveManager::Move_AlbumPath(int from, int to) {
    if (!IsValidIndex(album_Path, from) || !IsValidIndex(album_Path, to)) return false;
    const std::vector<std::string> before = album_Path;
    album_Path.erase(album_Path.begin() + from);
    album_Path.insert(album_Path.begin() + to, before[from]);
    if (Update_PictureIndex()) return true;
    album_Path = before;
    return false;
}

std::optional<Bytes> SaveManager::Load_Picture_Album(int idx) {
    if (!IsValidIndex(album_Path, idx)) return std::nullopt;
    const std::string path = PathOf(album_Path[idx]);
    const std::string copy = BackupOf(path);
    Bytes png;
    std::optional<DateTime> date;
    const auto take = [&](ByteView bytes) {
        png = ConvertBinary_Picture(bytes, SaveType::Album, idx);
        date = AlbumFile::Decode(bytes).date;
    };

    const ReadResult failure = TryRead(path, MostPictureBytes, [&](ByteView bytes) {
        take(bytes);
        CheckAgainstCopy(path, bytes, png);
    });
    if (!failure) {
        if (date && Files::Get().Exists(copy) && Files::Get().Remove(copy))
            Journal::Info("[SaveManager] ◆ バックアップが削除されました：{} / idx = {}", copy, idx);
        return png;
    }
    if (failure->Damaged())
        Journal::Warning(
            "[SaveManager] ◆ アルバム の読み込みに失敗したため、バックアップから復元します。{} / {}", idx,
            failure->text);
    else
        Journal::Warning("[SaveManager] ◆ アルバム の読み込みに失敗しました {}：{} / {}", failure->Label(),
                         idx, failure->text);
    if (CannotBeRead(*failure)) toKeep.insert(path);

    if (const ReadResult copyFailure = TryRead(copy, MostPictureBytes, take)) {
        Journal::Error("[SaveManager] ◆ アルバム のバックアップからの読み込みに失敗しました。：{} / {}", idx,
                       copyFailure->text);
        return std::nullopt;
    }
    if (date && Save_Picture_Update(SaveType::Album, idx, png, *date))
        Journal::Info("[SaveManager] ◆ 写真がバックアップから復元されました：{} / idx = {}", copy, idx);
    return png;
}

bool SaveManager::AlbumEndsWith(ByteView png, DateTime date, std::size_t among) const {
    const Bytes file = AlbumFile{png, date}.Encode();
    return std::ranges::any_of(std::span(album_Path).last(std::min(among, album_Path.size())),
                               [&file](const std::string& name) {
                                   return SaveFiles::ReadUpTo(PathOf(name), MostPictureBytes) == file;
                               });
}

void SaveManager::CheckPictureDirectory() {
    MakePictureFolder();
    if (!Files::Get().Exists(IndexPath()) && !Files::Get().Exists(IndexPath(true))) RebuildIndex();
}

// The folder's pictures, in the order of their names. A waiting postcard's file names its event, so it is
// kept rather than composed anew with other random choices; one whose event is gone is dropped at the
// loading.
void SaveManager::RebuildIndex() {
    indexSource = IndexSource::Folder;
    album_Path = AlbumFilesInFolder();
    tmp_Path = ListFolder(SaveType::Temp);
    Journal::Warning("[SaveManager] ◆ 写真ファイルを検出しました：{}", album_Path.size());
    Update_PictureIndex();
}

// Takes up the album that is already in the folder, ahead of the loading.
void SaveManager::AdoptStoredPictures() {
    if (ReadIndex(false) && ReadIndex(true)) album_Path = AlbumFilesInFolder();
}

// As with the record, an index that could not be read is set aside before anything is written in its
// place. So is a copy beside a good index that cannot be read at all, such as a folder, which would
// otherwise stand in the way of every write.
SaveManager::ReadResult SaveManager::ReadIndex(bool back) {
    ReadResult copyFailure;
    const ReadResult failure = TryRead(IndexPath(back), MostIndexBytes, [&](ByteView bytes) {
        ConvertBinary_PictureIndex(bytes);
        if (!back) copyFailure = CheckAgainstCopy(PictureIndex{album_Path, tmp_Path}, bytes);
        Journal::Info("[SaveManager] ◆ 写真インデックスを読み込みました：{}", bytes.size());
    });
    if (failure && !failure->Missing()) toKeep.insert(IndexPath(back));
    if (copyFailure && CannotBeRead(*copyFailure)) toKeep.insert(IndexPath(true));
    return failure;
}

Routine SaveManager::Load_Picture() {
    isLoadOK_Picture = false;
    CheckPictureDirectory();
    co_await NextFrame();
    co_await LoadIndex(false);
    co_await LoadTmpPictures();
    DeleteLeftovers();
    co_await NextFrame();
    isLoadOK_Picture = true;
}

Routine SaveManager::LoadIndex(bool back) {
    const ReadResult failure = ReadIndex(back);
    if (!failure) {
        indexSource = back ? IndexSource::Copy : IndexSource::File;
        // The index is written before its copy, so the copy may lack the last picture added.
        if (back) {
            std::ranges::copy(UnlistedAlbumFiles(), std::back_inserter(album_Path));
            Update_PictureIndex();
        }
    } else if (!back) {
        Journal::Warning("[SaveManager] ◆ idx の読み込みに失敗したため、バックアップから復元します{}",
                         failure->Damaged() ? "。" + failure->text : fmt::format(" {}", failure->Label()));
        co_await NextFrame();
        co_await LoadIndex(true);
    } else {
        Journal::Error("[SaveManager] ◆ idx のバックアップからの読み込みに失敗しました{}{}",
                       failure->Damaged() ? "。写真インデックスを再生成します。"
                                          : fmt::format(" {}：", failure->Label()),
                       failure->text);
        co_await NextFrame();
        RebuildIndex();
    }
    co_await NextFrame();

    if (load_Binary_Version < FirstVersionWithPlainNames) {
        Journal::Info("[SaveManager] ◆ 管理ファイルのバージョン修正を行ないます： loadVersion = {}",
                      load_Binary_Version);
        Update_PictureIndex();
        co_await NextFrame();
    }
    if (load_Binary_Version < FirstVersionThatDeletesThumbnails) co_await DeleteStrayThumbnails();
    SuperGameMaster::LoadingProgress += 5;
}

// The album files, and copies without one, that no entry names, also behind the picture folder's name.
std::vector<std::string> SaveManager::UnlistedAlbumFiles() const {
    std::vector<std::string> names = AlbumFilesInFolder();
    const auto named = FilesNamedIn({&album_Path});
    std::erase_if(names, [&named](const std::string& name) { return named.contains(name); });
    return names;
}

// What interrupted writes have left. The index that names a picture is written after its file, and before
// a deletion removes the file, so an album file that an index read whole from its own file lacks is a
// picture that was being deleted, or being kept while its postcard still waits to be kept again.
void SaveManager::DeleteLeftovers() {
    Files::Get().RemoveDrafts(Define::SaveName_Binary_PicDir(), IsWrittenByTheGame);
    for (const std::string& name : ListFolder(SaveType::Temp))
        if (std::ranges::count(tmp_Path, name) == 0) RemovePictureFiles(SaveType::Temp, name);
    if (indexSource == IndexSource::File)
        for (const std::string& name : UnlistedAlbumFiles()) RemovePictureFiles(SaveType::Album, name);
}

Routine SaveManager::DeleteStrayThumbnails() {
    Journal::Warning("[SaveManager] ◆ 写真ファイルの一時データの削除チェックを行ないます： loadVersion = {}",
                     load_Binary_Version);
    const std::vector<std::string> thumbnails =
        ListFolder(SaveType::Album, std::string(PictureEnding).append(ThumbnailEnding));
    int deleted = 0;
    for (std::size_t i = 0; i < thumbnails.size(); ++i) {
        const std::string& name = thumbnails[i];
        // An entry that holds the picture's file name keeps it, also one behind the picture folder's name.
        const std::string picture = name.substr(1, name.size() - 1 - ThumbnailEnding.size());
        if (std::ranges::any_of(album_Path, [&picture](const std::string& entry) {
                return entry.find(picture) != std::string::npos;
            }))
            continue;
        Files::Get().Remove(PathOf(name));
        Journal::Warning("◆ 不要な .tmb を削除しました：{} / {}", i, PathOf(name));
        if (++deleted % 5 == 0) co_await NextFrame();
    }
}

// A postcard that cannot be had is forgotten, and so is a further one of an event that has its postcard
// already, which would never be shown. However many a damaged index names, they cost one write of the
// index, and those that are forgotten no memory.
Routine SaveManager::LoadTmpPictures() {
    tmpPictureId.clear();
    tmpPicture.clear();
    std::vector<int> forgotten;
    std::unordered_set<int> events;
    for (int i = 0, loaded = 0; i < std::ssize(tmp_Path); ++i) {
        if (!LoadTmpPicture(i) || !events.insert(tmpPictureId[i]).second) {
            forgotten.push_back(i);
            if (i < std::ssize(tmpPicture)) tmpPicture[i] = Bytes();
        } else if (++loaded % 2 == 0) {
            SuperGameMaster::LoadingProgress += 2.0f / static_cast<float>(tmp_Path.size()) * 5;
            co_await NextFrame();
        }
    }
    if (!forgotten.empty()) Delete_Pictures(SaveType::Temp, forgotten);
    Journal::Info(
        "[SaveManager] ◆ 一時保存写真 を読み込みました：{} / tmpPicture.Count = {} / tmpPictureId.Count = {}",
        tmp_Path.size(), tmpPicture.size(), tmpPictureId.size());
    co_await NextFrame();
}

// Appends postcard `idx` to the two lists in memory. When it cannot be had, only what is damaged or missing
// is deleted with it: a file that could not be read at all is set aside.
bool SaveManager::LoadTmpPicture(int idx) {
    const std::string path = PathOf(tmp_Path[idx]);
    const std::string copy = BackupOf(path);
    const auto take = [&](ByteView bytes) { ConvertBinary_Picture(bytes, SaveType::Temp, idx); };

    const ReadResult failure = TryRead(path, MostPictureBytes, [&](ByteView bytes) {
        CheckAgainstCopy(path, bytes, TmpPictureFile::Decode(bytes).png);
        take(bytes);
    });
    if (!failure) {
        if (Files::Get().Exists(copy)) Files::Get().Remove(copy);
        return true;
    }
    ReadResult lastFailure = failure;
    if (!failure->Missing()) {
        Journal::Warning(
            "[SaveManager] ◆ 一時保存写真 の読み込みに失敗したため、バックアップから復元します {}",
            failure->text);
        lastFailure = TryRead(copy, MostPictureBytes, take);
        if (!lastFailure) {
            if (CannotBeRead(*failure)) toKeep.insert(path);
            // Its name stays, so the index needs no writing.
            const Bytes file = ConvertBinary_Picture(SaveType::Temp, idx, {}, {});
            if (WriteWithCopy(path, file))
                Journal::Info("[SaveManager] ◆ 一時保存写真を保存しました： chgIdx = {} [{}] name = {}", idx,
                              file.size(), tmp_Path[idx]);
            return true;
        }
        if (CannotBeRead(*failure)) SaveFiles::SetAside(path);
        if (CannotBeRead(*lastFailure)) SaveFiles::SetAside(copy);
    }
    if (lastFailure->Damaged())
        Journal::Error(
            "[SaveManager] ◆ 一時保存写真 のバックアップからの読み込みに失敗しました。写真を削除します。：{}",
            lastFailure->text);
    else
        Journal::Warning("[SaveManager] ◆ 一時保存写真 の読み込みに失敗しました {}：{} / {}",
                         lastFailure->Label(), idx, lastFailure->text);
    return false;
}

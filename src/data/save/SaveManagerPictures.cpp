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

constexpr std::string_view PictureEnding = PictureIndex::PictureEnding;
constexpr float FirstVersionWithPlainNames = 1.05f;
constexpr float FirstVersionThatDeletesThumbnails = 1.4f;

std::string PathOf(std::string_view name) {
    return Define::SaveName_Binary_PicDir().append(name);
}

std::string IndexPath(bool back = false) {
    const std::string path = PathOf(Define::PicSaveDict.at(SaveType::INDEX));
    return back ? BackupOf(path) : path;
}

const std::string CopyEnding = BackupOf("");

// The folder's files of one kind, named as in the index. The folder may be shared with other files, so only
// the names that the game gives its own are ever gathered.
std::vector<std::string> ListFolder(SaveType sType, std::string_view ending = "") {
    std::vector<std::string> names;
    for (const std::string& file : Files::Get().List(Define::SaveName_Binary_PicDir())) {
        std::string name = "/" + file;
        if (PictureIndex::IsGivenName(sType, name, ending)) names.push_back(std::move(name));
    }
    return names;
}

// What the game writes to the folder: the index, the pictures, their copies and the album's thumbnails.
bool IsWrittenByTheGame(std::string_view file) {
    const std::string name = "/" + std::string(file);
    const std::string& index = Define::PicSaveDict.at(SaveType::INDEX);
    using enum SaveType;
    return name == index || name == BackupOf(index) || PictureIndex::IsGivenName(Album, name) ||
           PictureIndex::IsGivenName(Album, name, CopyEnding) ||
           PictureIndex::IsGivenName(Album, name, PictureIndex::ThumbnailEnding) ||
           PictureIndex::IsGivenName(Temp, name) || PictureIndex::IsGivenName(Temp, name, CopyEnding);
}

// Whether the path is one of the picture folder's that the game writes, also behind the picture folder's own
// name, as older versions left some. Nothing else there is replaced or set aside.
bool IsOwnPath(const std::string& path) {
    const std::string folder = Define::SaveName_Binary_PicDir();
    if (!path.starts_with(folder)) return false;
    const std::string_view entry = PictureIndex::FileNameOf(std::string_view(path).substr(folder.size()));
    return entry.starts_with('/') && IsWrittenByTheGame(entry.substr(1));
}

// The album's files, in the order of their names, also one that only its copy holds: a picture whose file
// could not be written again from its copy.
std::vector<std::string> AlbumFilesInFolder() {
    std::vector<std::string> names = ListFolder(SaveType::Album);
    for (const std::string& copy : ListFolder(SaveType::Album, CopyEnding))
        names.push_back(copy.substr(0, copy.size() - CopyEnding.size()));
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
    if (sType == SaveType::Album) Files::Get().Remove(PictureIndex::ThumbnailOf(path));
    Files::Get().Remove(BackupOf(path));
    Files::Get().Remove(path);
}

// Whether the bytes are a whole file of the kind, with a sound PNG no larger than the game makes one.
bool IsSound(SaveType sType, ByteView bytes) {
    const auto sound = [](ByteView png) { return FitsTheAlbum(png) && Bitmap::DecodePng(png); };
    try {
        if (sType == SaveType::Temp) return sound(TmpPictureFile::Decode(bytes).png);
        const AlbumFile file = AlbumFile::Decode(bytes);
        return file.date && sound(file.png);
    } catch (const FormatError&) {
        return false;
    }
}

// A picture file has no checksum, but its PNG has. That is worth decoding only when the file and its copy
// differ. A picture is never written again with other bytes, so they differ only where one was damaged, and
// nothing tells which where the PNG's checksum does not reach, as in an album picture's date: the copy, when
// sound, is taken.
void CheckAgainstCopy(SaveType sType, const std::string& path, ByteView file, ByteView png) {
    const std::optional<Bytes> copy = SaveFiles::ReadUpTo(BackupOf(path), MostPictureBytes);
    if (!copy || std::ranges::equal(*copy, file)) return;
    if (IsSound(sType, *copy)) throw FormatError("the file differs from its copy");
    if (!Bitmap::DecodePng(png)) throw FormatError("the PNG is damaged");
}

// Whether the record has a waiting postcard of the event. Before a record is loaded, as in the conversion of
// an old save, any event may.
bool IsWaiting(int eventId) {
    if (!SuperGameMaster::saveData) return true;
    return std::ranges::any_of(SuperGameMaster::saveData->evtList_active,
                               [eventId](const EventTimerFormat& event) {
                                   return event.id == eventId && event.evtType == TimerEvent::Type::Picture;
                               });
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

std::vector<int> SaveManager::tmpPictureId() const {
    std::vector<int> ids;
    for (const TmpPicture& postcard : tmpPictures) ids.push_back(postcard.tmpPictureId);
    return ids;
}

std::optional<int> SaveManager::TmpPictureOf(int eventId) const {
    const auto found = std::ranges::find(tmpPictures, eventId, &TmpPicture::tmpPictureId);
    if (found == tmpPictures.end()) return std::nullopt;
    return static_cast<int>(found - tmpPictures.begin());
}

bool SaveManager::AddTmpPicture(int eventId, Bytes png) {
    tmpPictures.push_back({.tmpPictureId = eventId, .tmpPicture = std::move(png)});
    return Save_Picture(SaveType::Temp, static_cast<int>(tmpPictures.size()) - 1);
}

void SaveManager::ForgetPictures() {
    album_Path.clear();
    tmpPictures.clear();
    unreadTmp_Path.clear();
    isLoadOK_Picture = false;
}

std::vector<std::string> SaveManager::TmpNames() const {
    std::vector<std::string> names;
    for (const TmpPicture& postcard : tmpPictures)
        if (!postcard.tmp_Path.empty()) names.push_back(postcard.tmp_Path);
    names.insert(names.end(), unreadTmp_Path.begin(), unreadTmp_Path.end());
    return names;
}

bool SaveManager::WritePictureFile(const std::string& path, ByteView bytes, std::size_t most) {
    if (!IsOwnPath(path)) {
        Journal::Error("[SaveManager] {} is not a name that the game gives", path);
        return false;
    }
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
    return PictureIndex{album_Path, TmpNames()}.Encode();
}

void SaveManager::ConvertBinary_PictureIndex(ByteView sByte) {
    PictureIndex index = PictureIndex::Decode(sByte, load_Binary_Version < FirstVersionWithPlainNames);
    album_Path = std::move(index.album);
    tmpPictures.clear();
    unreadTmp_Path.clear();
    for (std::string& name : index.tmp) tmpPictures.push_back({.tmp_Path = std::move(name)});
}

Bytes SaveManager::ConvertBinary_Picture(SaveType sType, int chgIdx, ByteView png, DateTime timeStamp) const {
    if (sType == SaveType::Album) return AlbumFile{png, timeStamp}.Encode();
    if (sType == SaveType::Temp) {
        const TmpPicture& postcard = tmpPictures.at(chgIdx);
        return TmpPictureFile{postcard.tmpPictureId, postcard.tmpPicture}.Encode();
    }
    return {};
}

Bytes SaveManager::ConvertBinary_Picture(ByteView sByte, SaveType sType, int chgIdx, bool isGetDateTime) {
    if (sType == SaveType::Album) {
        const ByteView part = isGetDateTime ? AlbumFile::DateBlock(sByte) : AlbumFile::Decode(sByte).png;
        return {part.begin(), part.end()};
    }
    if (sType == SaveType::Temp) {
        const TmpPictureFile file = TmpPictureFile::Decode(sByte);
        if (chgIdx >= std::ssize(tmpPictures)) tmpPictures.resize(chgIdx + 1);
        tmpPictures.at(chgIdx).tmpPictureId = file.eventId;
        tmpPictures.at(chgIdx).tmpPicture.assign(file.png.begin(), file.png.end());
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

    // A new postcard is already in memory, at the end, without a name.
    const bool isTemp = sType == SaveType::Temp;
    const int count = static_cast<int>(isTemp ? tmpPictures.size() : album_Path.size());
    const bool named = isTemp && IsValidIndex(tmpPictures, chgIdx) && !tmpPictures[chgIdx].tmp_Path.empty();
    const bool valid = upDate ? chgIdx >= 0 && chgIdx < count && (!isTemp || named)
                              : chgIdx == count - (isTemp ? 1 : 0) && !named;
    if (!valid) {
        Journal::Error("[SaveManager] there is no place {} among {} pictures", chgIdx, count);
        return false;
    }
    const Bytes file = ConvertBinary_Picture(sType, chgIdx, png, timeStamp);
    const bool saved = upDate ? WriteWithCopy(PathOf(NameOf(sType, chgIdx)), file) && Update_PictureIndex()
                              : AddPicture(sType, file);
    if (!saved) return false;

    if (isTemp)
        Journal::Info("[SaveManager] ◆ 一時保存写真を保存しました： chgIdx = {} [{}] name = {}", chgIdx,
                      file.size(), NameOf(sType, chgIdx));
    else
        Journal::Info("[SaveManager] ◆ アルバム写真を保存しました： chgIdx = {}[{}] ({}) name = {}", chgIdx,
                      album_Path.size(), file.size(), NameOf(sType, chgIdx));
    return true;
}

const std::string& SaveManager::NameOf(SaveType sType, int chgIdx) const {
    return sType == SaveType::Temp ? tmpPictures.at(chgIdx).tmp_Path : album_Path.at(chgIdx);
}

bool SaveManager::AddPicture(SaveType sType, ByteView file) {
    std::vector<std::string> taken = ListFolder(sType);
    std::ranges::copy(sType == SaveType::Temp ? TmpNames() : album_Path, std::back_inserter(taken));
    const std::string name = SaveFiles::StampedName(Define::PicSaveDict.at(sType), PictureEnding, taken);

    // A temporary postcard lives on in memory, so its name keeps its place beside it.
    if (sType == SaveType::Temp)
        tmpPictures.back().tmp_Path = name;
    else
        album_Path.push_back(name);
    if (WriteWithCopy(PathOf(name), file) && Update_PictureIndex()) return true;
    if (sType == SaveType::Album) album_Path.pop_back();
    RemovePictureFiles(sType, name);
    return false;
}

bool SaveManager::Delete_Picture(SaveType sType, int chgIdx) {
    return Delete_Pictures(sType, {chgIdx});
}

bool SaveManager::Delete_Pictures(SaveType sType, const std::vector<int>& chgIdxs) {
    if (sType != SaveType::Album && sType != SaveType::Temp) return Update_PictureIndex();

    const int count = static_cast<int>(sType == SaveType::Temp ? tmpPictures.size() : album_Path.size());
    std::vector<bool> going(count);
    std::vector<std::string> gone;
    for (const int chgIdx : chgIdxs) {
        if (chgIdx < 0 || chgIdx >= count || going[chgIdx]) continue;
        going[chgIdx] = true;
        gone.push_back(NameOf(sType, chgIdx));
        Journal::Info("[SaveManager] ◆ 写真を削除します： sType = {} / chgIdx = {} / name = {}", sType,
                      chgIdx, gone.back());
    }
    if (gone.empty()) return false;

    const std::vector<std::string> before = album_Path;
    // A postcard is forgotten whatever becomes of the index: a later event may get its event's id.
    if (sType == SaveType::Temp)
        DropPlaces(tmpPictures, going);
    else
        DropPlaces(album_Path, going);
    if (!Update_PictureIndex()) {
        if (sType == SaveType::Album) album_Path = before;
        return false;
    }
    // A damaged index may name one file twice, and the other entry keeps it.
    const std::vector<std::string> tmpNames = TmpNames();
    const auto named = FilesNamedIn({&album_Path, &tmpNames});
    for (const std::string& name : gone)
        if (!name.empty() && !named.contains(PictureIndex::FileNameOf(name))) RemovePictureFiles(sType, name);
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
        CheckAgainstCopy(SaveType::Album, path, bytes, png);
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
    GatherFolder();
    Journal::Warning("[SaveManager] ◆ 写真ファイルを検出しました：{}", album_Path.size());
    Update_PictureIndex();
}

void SaveManager::GatherFolder() {
    album_Path = AlbumFilesInFolder();
    tmpPictures.clear();
    unreadTmp_Path.clear();
    for (std::string& name : ListFolder(SaveType::Temp)) tmpPictures.push_back({.tmp_Path = std::move(name)});
}

// Takes up the pictures that are already in the folder, ahead of the loading. Without an index to read, the
// folder names them, its waiting postcards too, so that a conversion sets those of the game that it puts
// aside with its record rather than leaving them as leftovers.
void SaveManager::AdoptStoredPictures() {
    if (ReadIndex(false) && ReadIndex(true)) GatherFolder();
}

// As with the record, an index that could not be read is set aside before anything is written in its
// place. So is a copy beside a good index that cannot be read at all, such as a folder, which would
// otherwise stand in the way of every write.
SaveManager::ReadResult SaveManager::ReadIndex(bool back) {
    ReadResult copyFailure;
    const ReadResult failure = TryRead(IndexPath(back), MostIndexBytes, [&](ByteView bytes) {
        ConvertBinary_PictureIndex(bytes);
        if (!back) copyFailure = CheckAgainstCopy(PictureIndex{album_Path, TmpNames()}, bytes);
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

// The album files, and copies without one, that no entry names, also behind the picture folder's name. A
// damaged index may name one among the waiting postcards, and that entry keeps it too.
std::vector<std::string> SaveManager::UnlistedAlbumFiles() const {
    std::vector<std::string> names = AlbumFilesInFolder();
    const std::vector<std::string> tmpNames = TmpNames();
    const auto named = FilesNamedIn({&album_Path, &tmpNames});
    std::erase_if(names, [&named](const std::string& name) { return named.contains(name); });
    return names;
}

// What interrupted writes have left. The index that names a picture is written after its file, and before
// a deletion removes the file, so an album file that an index read whole from its own file lacks is a
// picture that was being deleted, or being kept while its postcard still waits to be kept again.
void SaveManager::DeleteLeftovers() {
    Files::Get().RemoveDrafts(Define::SaveName_Binary_PicDir(), IsWrittenByTheGame);
    const std::vector<std::string> tmpNames = TmpNames();
    for (const std::string& name : ListFolder(SaveType::Temp))
        if (std::ranges::count(tmpNames, name) == 0) RemovePictureFiles(SaveType::Temp, name);
    if (indexSource == IndexSource::File)
        for (const std::string& name : UnlistedAlbumFiles()) RemovePictureFiles(SaveType::Album, name);
}
Routine SaveManager::DeleteStrayThumbnails() {
    Journal::Warning("[SaveManager] ◆ 写真ファイルの一時データの削除チェックを行ないます： loadVersion = {}",
                     load_Binary_Version);
    const std::vector<std::string> thumbnails = ListFolder(SaveType::Album, PictureIndex::ThumbnailEnding);
    int deleted = 0;
    for (std::size_t i = 0; i < thumbnails.size(); ++i) {
        const std::string& name = thumbnails[i];
        // An entry that holds the picture's file name keeps it, also one behind the picture folder's name.
        const std::string picture = name.substr(1, name.size() - 1 - PictureIndex::ThumbnailEnding.size());
        if (std::ranges::any_of(album_Path, [&picture](const std::string& entry) {
                return entry.find(picture) != std::string::npos;
            }))
            continue;
        Files::Get().Remove(PathOf(name));
        Journal::Warning("◆ 不要な .tmb を削除しました：{} / {}", i, PathOf(name));
        if (++deleted % 5 == 0) co_await NextFrame();
    }
}

// A postcard that cannot be had is forgotten, and so is one of an event that is not a waiting postcard, a
// further one of an event that has its postcard already, and one beyond the most that wait. However many a
// damaged index names, they cost one write of the index, and those that are forgotten no memory.
Routine SaveManager::LoadTmpPictures() {
    std::vector<bool> stays(tmpPictures.size());
    std::vector<int> forgotten;
    std::unordered_set<int> events;
    for (int i = 0, loaded = 0; i < std::ssize(tmpPictures); ++i) {
        const TmpLoad outcome = LoadTmpPicture(i);
        TmpPicture& postcard = tmpPictures[i];
        if (outcome == TmpLoad::Stays) {
            stays[i] = true;
            unreadTmp_Path.push_back(postcard.tmp_Path);
            postcard.tmpPicture = Bytes();
        } else if (outcome == TmpLoad::Forgotten || !events.insert(postcard.tmpPictureId).second ||
                   events.size() > MostTmpPictures) {
            forgotten.push_back(i - static_cast<int>(std::count(stays.begin(), stays.begin() + i, true)));
            postcard.tmpPicture = Bytes();
        } else if (++loaded % 2 == 0) {
            SuperGameMaster::LoadingProgress += 2.0f / static_cast<float>(tmpPictures.size()) * 5;
            co_await NextFrame();
        }
    }
    // Those that stay unread keep their names in the index, after the postcards.
    DropPlaces(tmpPictures, stays);
    if (!forgotten.empty()) Delete_Pictures(SaveType::Temp, forgotten);
    // Every postcard left is of an event that the record knows.
    recordReplaced = false;
    Journal::Info(
        "[SaveManager] ◆ 一時保存写真 を読み込みました：{} / tmpPicture.Count = {} / tmpPictureId.Count = {}",
        TmpNames().size(), tmpPictures.size(), tmpPictures.size());
    co_await NextFrame();
}

// Reads postcard `idx` into memory. When it cannot be had, only what is damaged or missing is deleted with
// it: a file that could not be read at all is set aside. Its copy is tried also when the file is missing,
// as a start that set the file aside may have ended before it was written again. A file that could not be
// set aside stays as it is, and so does its entry.
SaveManager::TmpLoad SaveManager::LoadTmpPicture(int idx) {
    const std::string& name = tmpPictures[idx].tmp_Path;
    // Of a name that the game never gives a postcard no file is read or touched. An album picture's keeps its
    // entry, so that its file is not taken for a leftover.
    if (!PictureIndex::IsGivenName(SaveType::Temp, name)) {
        Journal::Warning("[SaveManager] {} is not a name that the game gives a postcard", name);
        return PictureIndex::IsGivenName(SaveType::Album, name) ? TmpLoad::Stays : TmpLoad::Forgotten;
    }
    const std::string path = PathOf(name);
    const std::string copy = BackupOf(path);
    const auto take = [&](ByteView bytes) { ConvertBinary_Picture(bytes, SaveType::Temp, idx); };

    const ReadResult failure = TryRead(path, MostPictureBytes, [&](ByteView bytes) {
        CheckAgainstCopy(SaveType::Temp, path, bytes, TmpPictureFile::Decode(bytes).png);
        take(bytes);
    });
    if (!failure) {
        if (!IsWaiting(tmpPictures[idx].tmpPictureId)) return StaleOutcome(name);
        if (Files::Get().Exists(copy)) Files::Get().Remove(copy);
        return TmpLoad::Loaded;
    }
    Journal::Warning("[SaveManager] ◆ 一時保存写真 の読み込みに失敗したため、バックアップから復元します {}",
                     failure->text);
    const ReadResult copyFailure = TryRead(copy, MostPictureBytes, take);
    if (!copyFailure) {
        if (!IsWaiting(tmpPictures[idx].tmpPictureId)) {
            // What cannot be read at all is not deleted with its postcard.
            if (CannotBeRead(*failure) && !SaveFiles::SetAside(path)) return TmpLoad::Stays;
            return StaleOutcome(name);
        }
        if (CannotBeRead(*failure)) toKeep.insert(path);
        // Its name stays, so the index needs no writing.
        const Bytes file = ConvertBinary_Picture(SaveType::Temp, idx, {}, {});
        if (WriteWithCopy(path, file))
            Journal::Info("[SaveManager] ◆ 一時保存写真を保存しました： chgIdx = {} [{}] name = {}", idx,
                          file.size(), name);
        return TmpLoad::Loaded;
    }
    if ((CannotBeRead(*failure) && !SaveFiles::SetAside(path)) ||
        (CannotBeRead(*copyFailure) && !SaveFiles::SetAside(copy))) {
        Journal::Error("[SaveManager] {} could not be set aside, and stays in the index", path);
        return TmpLoad::Stays;
    }
    const ReadResult& lastFailure = copyFailure->Missing() ? failure : copyFailure;
    if (lastFailure->Damaged())
        Journal::Error(
            "[SaveManager] ◆ 一時保存写真 のバックアップからの読み込みに失敗しました。写真を削除します。：{}",
            lastFailure->text);
    else
        Journal::Warning("[SaveManager] ◆ 一時保存写真 の読み込みに失敗しました {}：{} / {}",
                         lastFailure->Label(), idx, lastFailure->text);
    return TmpLoad::Forgotten;
}

bool SaveManager::ForgetStalePostcards(std::vector<int> chgIdxs) {
    const std::size_t stale = chgIdxs.size();
    std::erase_if(chgIdxs, [this](int chgIdx) {
        return IsValidIndex(tmpPictures, chgIdx) && !StalePostcardCanGo(tmpPictures[chgIdx].tmp_Path);
    });
    // Once none stays, every postcard left is of an event that the record knows.
    if (chgIdxs.size() == stale) recordReplaced = false;
    return !chgIdxs.empty() && Delete_Pictures(SaveType::Temp, chgIdxs);
}

// A postcard of an event that the record in play does not know is deleted in play, when its event is over.
// Beside a record that took the place of another, it may be that other's, and only the set-aside names are
// freed: its files are kept with the record that knows it.
bool SaveManager::StalePostcardCanGo(const std::string& name) {
    if (!recordReplaced || name.empty()) return true;
    if (SetTmpPictureAside(name)) return true;
    Journal::Error("[SaveManager] {} could not be set aside, and stays", name);
    return false;
}

// Of an event that is not a waiting postcard, it would never be shown.
SaveManager::TmpLoad SaveManager::StaleOutcome(const std::string& name) {
    return StalePostcardCanGo(name) ? TmpLoad::Forgotten : TmpLoad::Stays;
}

// Both files of a postcard, so that nothing deletes them. Another's file is not the game's to move.
bool SaveManager::SetTmpPictureAside(const std::string& name) {
    if (!PictureIndex::IsGivenName(SaveType::Temp, name)) return true;
    const std::string path = PathOf(name);
    return SaveFiles::SetAside(BackupOf(path)) && SaveFiles::SetAside(path);
}

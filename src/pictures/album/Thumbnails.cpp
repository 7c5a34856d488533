#include "pictures/album/Thumbnails.h"

#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "data/save/PictureFormat.h"
#include "data/save/SaveFiles.h"
#include "data/save/SaveManager.h"
#include "platform/core/Journal.h"
#include "platform/storage/DataFiles.h"
#include "platform/storage/Files.h"

namespace {

// Empty unless the whole PNG is sound.
Sprite KeptAsPng(Bytes png) {
    return FitsTheAlbum(png) && Bitmap::DecodePng(png) ? Sprite::Of(Texture::FromPng(std::move(png)))
                                                       : Sprite();
}

Thumbnail Missing(const std::string& path) {
    Journal::Warning("[PicturePanel] アルバムデータが見つかりませんでした：{}", path);
    return {Sprite::Of(BlankPicture())};
}

// The file goes, so that the next visit makes it anew.
Thumbnail Unreadable(const std::string& path) {
    Journal::Warning("[PicturePanel] サムネイルの読み込みでエラーが発生しました：{} is damaged", path);
    Files::Get().Remove(path);
    return {Sprite::Of(BlankPicture())};
}

// Beside a name that the game never gives, the file at the thumbnail's name is not the game's to touch.
enum class Beside { OwnName, OtherName };

Thumbnail Rebuild(int albumIndex, Size size, const std::string& path, Beside beside = Beside::OwnName) {
    const std::optional<Bitmap> picture = DecodeAlbumPicture(albumIndex);
    if (!picture) return Missing(path);
    Bytes png = picture->Resized(size).EncodePng();
    const bool written = beside == Beside::OwnName;
    if (written && DataFiles::Write(path, png, SaveFiles::MostPictureBytes) != DataFiles::Written::Yes)
        Journal::Warning("[PicturePanel] {} could not be written", path);
    return {Sprite::Of(Texture::FromPng(std::move(png))), written};
}

Thumbnail FullSize(int albumIndex, const std::string& path, Beside beside) {
    const Sprite picture = KeptAsPng(SuperGameMaster::GetPictureByte(true, albumIndex).value_or(Bytes()));
    if (!picture) return Missing(path);
    if (beside == Beside::OwnName && !DataFiles::IsUnreadable(path)) Files::Get().Remove(path);
    return {picture};
}

}  // namespace

Thumbnail LoadThumbnail(int albumIndex, Size size) {
    const std::string& name = SuperGameMaster::saveMgr->album_Path.at(albumIndex);
    const std::string path = Define::SaveName_Binary_PicDir() + PictureIndex::ThumbnailOf(name);
    const Beside beside =
        PictureIndex::IsGivenName(Picture::SaveType::Album, name) ? Beside::OwnName : Beside::OtherName;
    if (size.x >= Define::ALBUM_SIZE_X) return FullSize(albumIndex, path, beside);
    if (beside == Beside::OtherName || !Files::Get().Exists(path))
        return Rebuild(albumIndex, size, path, beside);

    // What cannot be read at all, such as a folder or a file that the player may not read, is no damaged
    // thumbnail to delete: the one made anew sets it aside. One too long to be a thumbnail is damaged, and
    // none of it is read.
    FileRead file = Files::Get().Read(path, SaveFiles::MostPictureBytes);
    if (file.Unreadable()) return Rebuild(albumIndex, size, path);
    Bytes png = std::move(file).Contents().value_or(Bytes());
    if (const auto stored = Bitmap::MeasurePng(png); stored && *stored != size)
        return Rebuild(albumIndex, size, path);
    const Sprite picture = KeptAsPng(std::move(png));
    return picture ? Thumbnail{picture} : Unreadable(path);
}

std::optional<Bitmap> DecodeAlbumPicture(int albumIndex) {
    const std::optional<Bytes> png = SuperGameMaster::GetPictureByte(true, albumIndex);
    return png && FitsTheAlbum(*png) ? Bitmap::DecodePng(*png) : std::nullopt;
}

Bitmap BlankPicture() {
    return Bitmap({4, 4}, Bitmap::Format::Rgb, {0xf7, 0xea, 0xd0});
}

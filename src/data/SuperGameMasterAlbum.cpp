// The game master's services on the album.
#include <algorithm>

#include "data/Saturating.h"
#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "data/save/SaveManager.h"
#include "platform/core/Journal.h"

namespace {

int AlbumCount() {
    return static_cast<int>(SuperGameMaster::saveMgr->album_Path.size());
}

bool InAlbum(int idx) {
    return idx >= 0 && idx < AlbumCount();
}

}  // namespace

void SuperGameMaster::Set_AddAlbumPage(int addCount) {
    // A negative stored count is lifted to 0 before the addition, so 2 pages added to a stored -5
    // give 2.
    saveData->addAlbumPage = SaturatingAdd(std::max(saveData->addAlbumPage, 0), addCount);
    Journal::Info("[SuperGameMaster] アルバムのページ数が追加されました（追加ページ数：{}）",
                  saveData->addAlbumPage);
}

int SuperGameMaster::Get_AlbumMax() {
    // The 64-bit type carries over to the sum and product below, so a huge page count does not
    // overflow int before Saturate narrows the result.
    const std::int64_t bought = std::max(saveData->addAlbumPage, 0);
    return Saturate(Define::ALBUM_SET_PICTURES * (Define::ALBUM_PAGE_DEFAULT + bought));
}

int SuperGameMaster::GetPictureListCount(bool) {
    return AlbumCount();
}

std::optional<Bytes> SuperGameMaster::GetPictureByte(bool, int idx) {
    return saveMgr->Load_Picture_Album(idx);
}

std::vector<Bytes> SuperGameMaster::GetPictureByteList(bool album) {
    if (!album) return {};
    Journal::Info("[SuperGameMaster] アルバムデータを取得： Count = {}", AlbumCount());
    // An album over the limit is only reported. The loop below then stops at the smaller number,
    // and the pictures beyond it stay in the save manager's list.
    if (AlbumCount() > Get_AlbumMax())
        Journal::Warning("[SuperGameMaster] アルバムの取得数が、保存上限を超えています： AlbumMax = {}",
                         Get_AlbumMax());

    std::vector<Bytes> pictures;
    // A picture that cannot be loaded becomes an empty entry, so position i here is still album
    // index i, the number that deleting and moving take.
    for (int i = 0; i < std::min(AlbumCount(), Get_AlbumMax()); ++i)
        pictures.push_back(GetPictureByte(album, i).value_or(Bytes()));
    return pictures;
}

bool SuperGameMaster::SavePictureList(bool album, const Bitmap& tex, DateTime dateTime) {
    if (!album) return true;
    // Equality is refused too, since the new picture would be one more: with a limit of 30, the
    // 30th is stored and the 31st is not.
    if (AlbumCount() >= Get_AlbumMax()) {
        Journal::Warning(
            "[SuperGameMaster] アルバムの数が、保存上限を超えているため保存できませんでした： AlbumMax = {}",
            Get_AlbumMax());
        return false;
    }
    // Indexes start at 0, so the present count is the index just past the last picture.
    if (!saveMgr->Save_Picture(Picture::SaveType::Album, AlbumCount(), tex.EncodePng(), dateTime))
        return false;
    Journal::Info("[SuperGameMaster] アルバムに画像を追加： {}Count = {}", dateTime.Format(), AlbumCount());
    return true;
}

bool SuperGameMaster::DeletePictureList(bool album, int idx) {
    if (!album) return true;
    if (!InAlbum(idx)) {
        Journal::Warning("[SuperGameMaster] idx が無効なため、削除できませんでした： idx = {} / count = {}",
                         idx, AlbumCount());
        return false;
    }
    if (!saveMgr->Delete_Picture(Picture::SaveType::Album, idx)) return false;
    Journal::Info("[SuperGameMaster] アルバムの画像を削除： idx = {} / Count = {}", idx, AlbumCount());
    return true;
}

bool SuperGameMaster::MovePictureList(int fromIdx, int toIdx) {
    // Both indexes must name existing pictures. With 3 pictures the last valid target is 2, and an
    // empty album refuses every move.
    if (!InAlbum(fromIdx) || !InAlbum(toIdx)) {
        Journal::Warning(
            "[SuperGameMaster] idx が無効なため、移動できませんでした： fromIdx = {} / toIdx = {} / count = "
            "{}",
            fromIdx, toIdx, AlbumCount());
        return false;
    }
    if (!saveMgr->Move_AlbumPath(fromIdx, toIdx)) return false;
    Journal::Info("[SuperGameMaster] アルバムの画像を移動： fromIdx = {} -> toIdx = {}", fromIdx, toIdx);
    return true;
}

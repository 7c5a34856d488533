#include "data/save/PictureFormat.h"

#include <algorithm>

#include "data/master/Define.h"
#include "data/save/ByteConverter.h"
#include "data/save/SaveFiles.h"
#include "platform/core/Utf8.h"
#include "platform/graphics/Bitmap.h"

namespace {

int SlotWidth(const std::string& name) {
    // The second term keeps a name with many wide characters whole.
    return static_cast<int>(std::max(Utf8::Decode(name).size() + Define::PathStr_ExByte, name.size() + 2));
}

void WriteNames(ByteWriter& out, const std::vector<std::string>& names) {
    out.Count(names.size());
    out.Count(names.size());
    for (const std::string& name : names) {
        out.Int(SlotWidth(name));
        out.Text(name, SlotWidth(name));
    }
}

// Older versions stored the path from the top of the device, which ends in the picture folder. The last
// occurrence is cut at: a folder above it may begin with the same name, while the game's file names hold no
// slash and begin otherwise, so the last is the picture folder itself. A name that begins with it is left as
// it is.
void CutFolder(std::string& name) {
    const std::string_view folder = Define::SaveName_Binary_PicDir_SimplePath;
    const std::size_t at = name.rfind(folder);
    if (at != std::string::npos && at > 0) name.erase(0, at + folder.size());
}

bool IsPlainName(std::string_view name) {
    using namespace std::string_view_literals;
    return name.size() > 1 && name[0] == '/' && name.find_first_of("/\\\0"sv, 1) == std::string_view::npos &&
           name != "/." && name != "/.." &&
           !name.starts_with(Define::PicSaveDict.at(Picture::SaveType::INDEX));
}

// The names are used as paths, also to delete files: a plain file name, or one behind the picture folder's
// own name, as older versions left some.
bool IsPictureName(std::string_view name) {
    return IsPlainName(PictureIndex::FileNameOf(name));
}

std::vector<std::string> ReadNames(ByteReader& in, bool longPaths) {
    std::vector<std::string> names(in.Count(Define::INT));
    in.Raw(Define::INT);
    for (std::string& name : names) {
        name = in.Text(static_cast<int>(in.Count(1)));
        if (longPaths) CutFolder(name);
        if (!IsPictureName(name))
            throw FormatError("an entry is not the name of a file in the picture folder");
    }
    return names;
}

void WritePng(ByteWriter& out, ByteView png) {
    out.Count(png.size());
    out.Raw(png);
}

ByteView ReadPng(ByteReader& in) {
    return in.Raw(in.Count(1));
}

}  // namespace

Bytes PictureIndex::Encode() const {
    ByteWriter out;
    WriteNames(out, album);
    WriteNames(out, tmp);
    return out.Finish();
}

std::string_view PictureIndex::FileNameOf(std::string_view entry) {
    const std::string_view folder = Define::SaveName_Binary_PicDir_SimplePath;
    if (entry.starts_with(folder) && entry.substr(folder.size()).starts_with('/'))
        entry.remove_prefix(folder.size());
    return entry;
}

bool PictureIndex::IsGivenName(Picture::SaveType sType, std::string_view entry, std::string_view ending) {
    return SaveFiles::IsStampedName(FileNameOf(entry), Define::PicSaveDict.at(sType),
                                    std::string(PictureEnding).append(ending));
}

PictureIndex PictureIndex::Decode(ByteView bytes, bool longPaths) {
    ByteReader in(bytes);
    PictureIndex index;
    index.album = ReadNames(in, longPaths);
    index.tmp = ReadNames(in, longPaths);
    return index;
}

Bytes AlbumFile::Encode() const {
    ByteWriter out;
    WritePng(out, png);
    out.Date(date.value_or(DateTime()));
    return out.Finish();
}

AlbumFile AlbumFile::Decode(ByteView bytes) {
    ByteReader in(bytes);
    const ByteView png = ReadPng(in);
    try {
        return {png, in.Date()};
    } catch (const FormatError&) {
        return {png, std::nullopt};
    }
}

ByteView AlbumFile::DateBlock(ByteView bytes) {
    ByteReader in(bytes);
    ReadPng(in);
    return in.Raw((1 + Define::DAYTIME_COUNT) * Define::INT);
}

Bytes TmpPictureFile::Encode() const {
    ByteWriter out;
    out.Int(eventId);
    WritePng(out, png);
    return out.Finish();
}

TmpPictureFile TmpPictureFile::Decode(ByteView bytes) {
    ByteReader in(bytes);
    return {in.Int(), ReadPng(in)};
}

bool FitsTheAlbum(ByteView png) {
    const std::optional<Size> size = Bitmap::MeasurePng(png);
    return size && size->x <= 2 * Define::ALBUM_SIZE_X && size->y <= 2 * Define::ALBUM_SIZE_Y;
}

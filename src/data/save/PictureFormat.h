// The three kinds of file in the picture folder. Each Decode throws FormatError, and the views that it
// returns point into the bytes that it was given.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/master/Enums.h"
#include "platform/core/Bytes.h"
#include "platform/core/DateTime.h"

// The names of the album's pictures and of the temporary postcards.
struct PictureIndex {
    std::vector<std::string> album;
    std::vector<std::string> tmp;

    Bytes Encode() const;
    // Anything but a plain file name behind a slash, or behind "/Picture/", is damage. With `longPaths`, an
    // entry may begin with the path of the picture folder, which is cut off.
    static PictureIndex Decode(ByteView bytes, bool longPaths = false);
    // The entry without the "/Picture" that older versions left in front of some.
    static std::string_view FileNameOf(std::string_view entry);
    // The endings of a picture's file and of an album picture's thumbnail, which follows the file's name.
    static constexpr std::string_view PictureEnding = ".sav";
    static constexpr std::string_view ThumbnailEnding = ".tmb";
    static std::string ThumbnailOf(std::string_view entry) {
        return std::string(entry).append(ThumbnailEnding);
    }
    // Whether the game gives the entry's file name, with `ending` after the picture's own, to a file of that
    // kind. The folder may be shared with the player's own files, and a damaged index may name any of them:
    // only at such a name does the game delete a file, write one or set one aside.
    static bool IsGivenName(Picture::SaveType sType, std::string_view entry, std::string_view ending = "");

    bool operator==(const PictureIndex&) const = default;
};

struct AlbumFile {
    ByteView png;
    // Nothing when only the date is damaged.
    std::optional<DateTime> date;

    Bytes Encode() const;
    static AlbumFile Decode(ByteView bytes);
    static ByteView DateBlock(ByteView bytes);
};

struct TmpPictureFile {
    // The active Picture event whose postcard it is.
    int eventId = 0;
    ByteView png;

    Bytes Encode() const;
    static TmpPictureFile Decode(ByteView bytes);
};

// The game makes every postcard and snapshot at the album's size. A PNG more than twice as wide or as tall is
// no picture of the game's, and is never decoded, so that no picture costs more than the album can show of
// it.
bool FitsTheAlbum(ByteView png);

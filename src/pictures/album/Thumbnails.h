// The album's small pictures. Each has a file beside its album picture, made once at the size that the screen
// needs. They stay PNGs in memory, and are decoded only while they are shown.
#pragma once

#include "platform/graphics/Sprite.h"

struct Thumbnail {
    // Never empty: a blank picture stands in for one that cannot be read.
    Sprite picture;
    // Its file had to be made.
    bool built = false;
};

// At a postcard's width or more it gives the album picture itself, and removes the thumbnail's file. Beside
// an entry of a name that the game never gives, which only a damaged index holds, no file is made, replaced
// or removed: the thumbnail is made anew at each visit.
Thumbnail LoadThumbnail(int albumIndex, Size size);

// The album picture at its full size, if it can be read and is no larger than twice the album's size.
std::optional<Bitmap> DecodeAlbumPicture(int albumIndex);
Bitmap BlankPicture();

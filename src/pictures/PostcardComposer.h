// Paints one postcard from its row of the picture table: the back layers, the frog and its companion, the
// front layers and the frame.
#pragma once

#include "data/master/Define.h"
#include "platform/graphics/Bitmap.h"

inline constexpr Size PostcardSize{Define::ALBUM_SIZE_X, Define::ALBUM_SIZE_Y};

// An unknown picture gives the bare frame, and a companion that the row does not provide for stays out.
Bitmap ComposePostcard(int setId, int charaId, bool rndFix);

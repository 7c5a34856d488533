// The save of old versions: one save record in an object stream, with its pictures inside it.
#pragma once

#include "data/save/SaveDataFormat.h"

// The record, raised to the running version. Members that the file lacks keep their new-game values, and
// members that the record lacks are passed over. Throws FormatError.
SaveDataFormat ReadOldSave(ByteView bytes);

// Replacing a file whole, as every program of the game writes its files: a new file of its own beside the
// target, its draft, is written, flushed to the disk and renamed over the target. Afterwards the target is
// the old file or the new one, never a part of either. It needs nothing but the standard library and POSIX,
// so that the waiting notifier writes its file the same way.
#pragma once

#include <string>

#include "platform/core/Bytes.h"

namespace WholeFile {

// Marks a file that is still being written, or whose writer was killed.
inline constexpr const char* DraftEnding = ".draft";

// Whatever stood at the draft's name, a link included, is removed first and never written through. True when
// the target is the new file; otherwise it is as it was, and the draft is gone.
bool Replace(const std::string& path, ByteView contents);

// Renames, and flushes the folder so that the rename survives a power cut.
bool Rename(const std::string& from, const std::string& to);

}  // namespace WholeFile

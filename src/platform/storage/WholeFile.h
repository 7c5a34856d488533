// Reading and replacing a file whole, as every program of the game reads and writes its files. Only a plain
// file is read, without waiting and never further than a bound. A new file of its own beside the target, its
// draft, is written, flushed to the disk and renamed over the target. Afterwards the target is the old file
// or the new one, never a part of either. It needs nothing but the standard library and POSIX, so that the
// waiting notifier reads and writes its files the same way.
#pragma once

#include <optional>
#include <string>

#include "platform/core/Bytes.h"
#include "platform/storage/Descriptor.h"
#include "platform/storage/FileRead.h"

namespace WholeFile {

// Marks a file that is still being written, or whose writer was killed.
inline constexpr const char* DraftEnding = ".draft";

// Opens a file to read it without waiting, so that a pipe planted at its name cannot hold a program up.
Descriptor OpenToRead(const std::string& path);
// The whole open file, when it is a plain file no longer than `most` bytes. A longer one is not read at all,
// however vast.
FileRead Read(const Descriptor& file, std::size_t most);
FileRead Read(const std::string& path, std::size_t most);

// Whatever stood at the draft's name, a link included, is removed first and never written through. True when
// the target is the new file; otherwise it is as it was, and the draft is gone.
bool Replace(const std::string& path, ByteView contents);

// Renames, and flushes the folder so that the rename survives a power cut.
bool Rename(const std::string& from, const std::string& to);

}  // namespace WholeFile

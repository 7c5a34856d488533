// The file in which a desktop notification waits for its time: DesktopNotifier writes it into the data
// folder, and the waiting program of src/notify reads it, waits and shows it. Both go by this one definition,
// which needs nothing but the standard library and JSON, as that small program has nothing else.
#pragma once

#include <cstddef>
#include <ctime>
#include <string>
#include <string_view>

struct WaitingNotification {
    // When to show it, in seconds since 1970 UTC.
    std::time_t at = 0;
    // Who it comes from, as the desktop lists it.
    std::string program;
    std::string title, message;
    // The full path of a picture, or empty.
    std::string icon;

    bool operator==(const WaitingNotification&) const = default;

    // Far more than Write makes of a title, a message and a path: a longer file is not one of these, and is
    // not read at all.
    static constexpr std::size_t MostBytes = 64 << 10;

    // What Read gives back whole. Text that is not UTF-8 is written with replacement marks.
    std::string Write() const;
    // The text of a file read within MostBytes. Throws std::exception, with a reason, on anything that Write
    // did not make.
    static WaitingNotification Read(std::string_view text);

    // Where the notification of an id waits, in a data folder.
    static std::string FileOf(const std::string& folder, int id);
    // Beside that file, what the desktop answered when it showed the notification, so that the notification
    // can be taken off again. Only the waiting program reads it.
    static std::string ShownFileOf(const std::string& file);
};

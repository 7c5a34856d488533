// How the program is known to the desktop and in the player's folders. The platform spells no name of its
// own: the program hands its host one of these.
#pragma once

#include <string>

struct ProgramIdentity {
    // For people: the window's title, and who a notification comes from.
    std::string name;
    // Reverse-domain, as a phone's package name.
    std::string identifier;
    // In lower case, for files: the data folder's name, the stem of a shared picture, and the program beside
    // this one that waits with a notification, `<fileName>-notify`.
    std::string fileName;
};

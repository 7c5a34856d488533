// What the two tabs of the collection book list, in one shape: the keepsakes and the specialties.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Enum.h"
#include "platform/graphics/Sprite.h"

namespace Collection {

NAMED_ENUM(ShowType, NONE = -1, Collect, Specialty);

struct Entry {
    int id = 0;
    int pri = 0;
    bool found = false;
    std::string name, place, info;
    Sprite img;

    bool Seasonal() const;
};

// In the book's order. A seasonal entry is there once it is found, or while any season runs.
std::vector<Entry> List(ShowType showType);
std::optional<Entry> Find(int id, ShowType showType);

}  // namespace Collection

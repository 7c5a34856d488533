// Gathers scene objects in groups, to destroy each group together, the last added first.
#pragma once

#include <map>

#include "foundation/scene/AnyObject.h"

namespace LocalApplication {

class ObjectDestruction {
public:
    static constexpr int DefaultKey = 0;

    // Names a group: a number, or the hash of anything else.
    struct Key {
        Key(int number) : value(number) {}
        template <class T>
        requires std::is_default_constructible_v<std::hash<T>> Key(const T& owner)
            : value(std::hash<T>{}(owner)) {}

        std::size_t value;
    };

    // A null object adds nothing.
    void Add(Key key, AnyObject object);
    void Add(AnyObject object) { Add(DefaultKey, object); }
    void Destroy(Key key = DefaultKey);
    void DestroyAll();

private:
    std::map<std::size_t, std::vector<Ref<SceneObject>>> objectsToBeDeleted;
};

}  // namespace LocalApplication

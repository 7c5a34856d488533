// The tags by which objects are found. A member's name is the text that a layout gives after `tag:`.
#pragma once

#include "foundation/scene/AnyObject.h"
#include "platform/core/Enum.h"

// The first seven values belong to the scene system.
NAMED_ENUM(Tag, NoTag, Reserved1, Reserved2, Reserved3, MainCamera, Reserved5, Reserved6, Clover, MainCanvas,
           MainSafeArea, Main, Debug, SafeArea, LocalWorldCanvas, SuperGameMaster, UIMaster);

// Those that the foundation itself looks for.
NAMED_ENUM(SysTag, Main, MainCamera, MainCanvas);

// Lookups see active objects only, and give null when there is none.
namespace TagExtensions {

// Either kind of tag.
struct AnyTag {
    AnyTag(Tag tag) : name(EnumName(tag)), text(tag == Tag::NoTag ? "" : name) {}
    AnyTag(SysTag tag) : name(EnumName(tag)), text(name) {}

    std::string name;
    // What an object carries.
    std::string text;
};

inline std::string tos(const AnyTag& tag) {
    return tag.name;
}
SceneObject* Find(const AnyTag& tag);
std::vector<SceneObject*> FindAll(const AnyTag& tag);

template <class T>
T* Find(const AnyTag& tag) {
    return AnyObject(Find(tag)).Find<T>();
}

template <class T>
T* FindInChildren(const AnyTag& tag) {
    return AnyObject(Find(tag)).FindInChildren<T>();
}

inline void Set(const AnyTag& tag, AnyObject object) {
    object->tag = tag.text;
}
inline void SetName(const AnyTag& tag, AnyObject object) {
    object->name = tag.name;
}

}  // namespace TagExtensions

namespace SysTagExtensions = TagExtensions;

/*
 * Both lookups search by the tag's text, which is empty for Tag::NoTag.
 */
#include "foundation/scene/Tag.h"

#include "platform/scene/World.h"

namespace TagExtensions {

SceneObject* Find(const AnyTag& tag) {
    return World::Get().FindByTag(tag.text);
}

std::vector<SceneObject*> FindAll(const AnyTag& tag) {
    return World::Get().FindAllByTag(tag.text);
}

}  // namespace TagExtensions

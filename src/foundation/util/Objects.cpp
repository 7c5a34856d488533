/*
 * Thin wrappers over templates, scene objects and the world, in which both ways of destroying do
 * nothing when there is no object.
 */
#include "foundation/util/Objects.h"

#include "platform/scene/Template.h"

namespace LocalApplication::Util {

SceneObject* Instantiate(std::string_view path, AnyObject parent) {
    const Template stored = Template::Find(path);
    return stored ? &stored.Instantiate(parent) : nullptr;
}

SceneObject& Clone(const SceneObject& original, bool active) {
    // The copy's active flag is set after cloning, whatever the original's was.
    SceneObject& copy = original.Clone(original.Parent());
    copy.SetActive(active);
    return copy;
}

void Destroy(Ref<SceneObject>& object) {
    if (object) object->Destroy();
    object = nullptr;
}

void Destroy(std::string_view name) {
    if (SceneObject* object = World::Get().FindByName(name)) object->Destroy();
}

}  // namespace LocalApplication::Util

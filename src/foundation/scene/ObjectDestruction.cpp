/*
 * Groups are stacks of weakly held objects, kept by key and emptied from the back.
 */
#include "foundation/scene/ObjectDestruction.h"

namespace LocalApplication {
namespace {

void DestroyFromTop(std::vector<Ref<SceneObject>>& stack) {
    for (; !stack.empty(); stack.pop_back())
        if (stack.back()) stack.back()->Destroy();
}

}  // namespace

void ObjectDestruction::Add(Key key, AnyObject object) {
    if (object) objectsToBeDeleted[key.value].emplace_back(&*object);
}

void ObjectDestruction::Destroy(Key key) {
    // Extracting takes the group out of the map first, so an unknown key does nothing.
    if (auto group = objectsToBeDeleted.extract(key.value)) DestroyFromTop(group.mapped());
}

void ObjectDestruction::DestroyAll() {
    for (auto& [key, stack] : objectsToBeDeleted) DestroyFromTop(stack);
}

}  // namespace LocalApplication

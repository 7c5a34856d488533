/*
 * Keeps a tree in which objects own their children and components, and derives placement and
 * activity from the chain above each object. New and copied trees enter the scene through Place,
 * which adopts them and then brings their activity up to date. Adopt and Detach move only
 * ownership and the parent pointer, so a caller that changes the parent has to update activity
 * afterwards. Destruction is merely queued here; the World later retires and detaches the object.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/core/TypeName.h"
#include "platform/scene/Description.h"
#include "platform/scene/World.h"

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    return Place(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))), parent);
}

SceneObject& SceneObject::Clone(SceneObject* newParent) const {
    return Place(CopyTree(), newParent);
}

SceneObject& SceneObject::Place(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    SceneObject& placed = (parent ? *parent : World::Get().Root()).Adopt(std::move(object));
    placed.RefreshActivity();
    return placed;
}

// Works in two passes, because a field may refer to something further along in the tree: CopyShape
// makes all twins first, then the fields are copied with the complete map at hand. The copy has no
// active parent yet, so it stays inactive until it is placed.
std::unique_ptr<SceneObject> SceneObject::CopyTree() const {
    CopyMap twins;
    auto copy = CopyShape(twins);
    Visit(Search::All, [&twins](SceneObject& original) {
        for (const auto& component : original.components)
            for (const auto& [fieldName, field] : ComponentType::Of(*component)->fields)
                field.copy(static_cast<Component&>(*twins.at(component.get())), *component, twins);
    });
    return copy;
}

std::unique_ptr<SceneObject> SceneObject::CopyShape(CopyMap& twins) const {
    std::unique_ptr<SceneObject> copy(new SceneObject(name));
    twins[this] = copy.get();
    copy->tag = tag;
    copy->activeSelf = activeSelf;
    copy->localPosition = localPosition;
    copy->localScale = localScale;
    copy->rotation = rotation;
    if (rect) {
        copy->rect = std::make_unique<UiRect>(*rect);
        // The copied rect still carries the original's owner, and would measure itself against the
        // original's parent.
        copy->rect->owner = copy.get();
    }
    for (const auto& component : components) {
        const ComponentType* type = ComponentType::Of(*component);
        if (!type)
            throw std::logic_error(TypeName(typeid(*component)) + " is not registered and cannot be copied");
        Component& twin = copy->Attach(type->create());
        twin.enabled = component->enabled;
        twins[component.get()] = &twin;
    }
    for (const auto& child : children) copy->Adopt(child->CopyShape(twins));
    return copy;
}

void SceneObject::Destroy() {
    World::Get().doomedObjects.emplace_back(this);
}

void SceneObject::DestroyChildren() {
    for (const auto& child : children) child->Destroy();
}

// World::BuryScene reads the mark only on direct children of the root, so a deeper object has to
// move up to be spared.
void SceneObject::KeepAcrossScenes() {
    keptAcrossScenes = true;
    if (Parent()) SetParent(nullptr, Keep::WorldPlacement);
}

void SceneObject::SetActive(bool on) {
    if (activeSelf == on) return;
    activeSelf = on;
    RefreshActivity();
}

// The whole tree changes state before any hook runs, so a hook sees its neighbours as they will be.
void SceneObject::RefreshActivity() {
    std::vector<Ref<Component>> affected;
    MarkActivity(affected);
    for (const auto& component : affected)
        if (component) component->Refresh();
}

// An object whose state stays the same ends the descent, since nothing below it can change either.
// Switching on a child of an inactive parent thus marks nothing. A tree without a parent counts as
// inactive.
void SceneObject::MarkActivity(std::vector<Ref<Component>>& affected) {
    const bool now = activeSelf && parent && parent->active;
    if (now == active) return;
    active = now;
    for (const auto& component : components) affected.emplace_back(component.get());
    for (const auto& child : children) child->MarkActivity(affected);
}

// The handlers and Component::Retire run while a Ref into the tree still works; EndLife empties
// them last. The objects are gathered first because a handler may change the tree, which Visit
// does not allow.
void SceneObject::Retire() {
    std::vector<Ref<SceneObject>> objects;
    Visit(Search::All, [&objects](SceneObject& object) { objects.emplace_back(&object); });
    for (const auto& object : objects)
        if (object) object->onDestroy();
    for (Component* component : FindAllInChildren<Component>(Search::All)) component->Retire();
    Visit(Search::All, [](SceneObject& object) {
        object.EndLife();
        for (const auto& component : object.components) component->EndLife();
    });
}

SceneObject* SceneObject::Parent() const {
    return parent && !parent->isSceneRoot ? parent : nullptr;
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    if (newParent && newParent->IsWithin(*this))
        throw std::logic_error(Path() + " cannot be put inside itself");
    // Both are read before the move, as they depend on the old parent. The position is needed
    // besides the matrix, which holds no depth.
    const Affine world = LocalToWorld();
    const Vec3 position = Position();

    (newParent ? *newParent : World::Get().Root()).Adopt(Detach());
    if (keep == Keep::WorldPlacement) {
        const Affine local = parent->LocalToWorld().Inverse() * world;
        // A negative determinant means a mirrored frame. Lengths lose the sign and the angle comes
        // from the x axis, so the flip goes to y: axes (-1, 0) and (0, 1) give 180 degrees and the
        // scale (1, -1).
        const bool mirrored = local.x.x * local.y.y < local.y.x * local.x.y;
        rotation = glm::degrees(std::atan2(local.x.y, local.x.x));
        localScale = {glm::length(local.x), glm::length(local.y) * (mirrored ? -1 : 1), localScale.z};
        SetPosition(position);
    }
    // Detach left the old activity in place, so a move between two active parents refreshes no
    // component.
    RefreshActivity();
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->parent = this;
    return *children.emplace_back(std::move(child));
}

// Needs a parent. The result is the only owner, so dropping it destroys the object.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    auto self = std::move(*place);
    parent->children.erase(place);
    parent = nullptr;
    return self;
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> list;
    list.reserve(children.size());
    for (const auto& child : children) list.push_back(child.get());
    return list;
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const auto slash = path.find('/');
    for (const auto& child : children)
        if (child->name == path.substr(0, slash))
            return slash == path.npos ? child.get() : child->FindChild(path.substr(slash + 1));
    return nullptr;
}

int SceneObject::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) -
                            siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    SceneObject& owner = *parent;
    auto self = Detach();
    parent = &owner;
    // The count is taken with this object already out: the first of three moved to index 2 ends up
    // last.
    owner.children.insert(owner.children.begin() + std::clamp(index, 0, owner.ChildCount()), std::move(self));
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::string SceneObject::Path() const {
    return Parent() ? Parent()->Path() + "/" + name : name;
}

Vec3 SceneObject::LocalPosition() const {
    return rect ? Vec3(rect->Origin() + rect->anchoredPosition, localPosition.z) : localPosition;
}

// The plain position is stored even with a rect, since z is still read from it; x and y go into
// anchoredPosition as the inverse of LocalPosition.
void SceneObject::SetLocalPosition(Vec3 position) {
    localPosition = position;
    if (rect) rect->anchoredPosition = Vec2(position) - rect->Origin();
}

// Depth is a plain sum up the tree, untouched by scale or rotation: 1 under a parent at 2 gives 3.
Vec3 SceneObject::Position() const {
    float depth = 0;
    for (const SceneObject* object = this; object; object = object->parent) depth += object->localPosition.z;
    return {LocalToWorld().origin, depth};
}

void SceneObject::SetPosition(Vec3 position) {
    if (parent) position = {parent->LocalToWorld().Inverse()(position), position.z - parent->Position().z};
    SetLocalPosition(position);
}

Affine SceneObject::LocalToParent() const {
    return Affine::Of(LocalPosition(), rotation, localScale);
}

Affine SceneObject::LocalToWorld() const {
    return parent ? parent->LocalToWorld() * LocalToParent() : LocalToParent();
}

UiRect& SceneObject::Ui() {
    if (!rect) {
        rect = std::make_unique<UiRect>();
        rect->owner = this;
        // Works back the anchoredPosition that keeps the object where it was. The owner must be
        // set by then, since the rect's origin depends on it.
        SetLocalPosition(localPosition);
    }
    return *rect;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    added.object = this;
    added.Refresh();
    return added;
}

// The starting object is visited even if inactive; an Active search tests only the children's own
// switches.
void SceneObject::Visit(Search search, const std::function<void(SceneObject&)>& visitor) const {
    visitor(const_cast<SceneObject&>(*this));
    for (const auto& child : children)
        if (search == Search::All || child->activeSelf) child->Visit(search, visitor);
}

void SceneObject::FailMissing(const std::type_info& type) const {
    throw std::logic_error(Path() + " has no " + TypeName(type));
}

#include "platform/scene/Description.h"

#include <typeindex>

namespace {

std::unordered_map<std::type_index, ComponentType>& Types() {
    static std::unordered_map<std::type_index, ComponentType> types;
    return types;
}

using Test = std::function<bool(const SceneObject&)>;

// Breadth first, so that a child wins over a namesake deeper down.
SceneObject* FirstWithin(SceneObject& top, const Test& test) {
    std::vector<SceneObject*> queue{&top};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        SceneObject& object = *queue[i];
        if (test(object)) return &object;
        for (int child = 0; child < object.ChildCount(); ++child) queue.push_back(&object.Child(child));
    }
    return nullptr;
}

SceneObject* Nearest(SceneObject& at, const Test& test) {
    for (SceneObject* top = &at; top; top = top->Parent())
        if (SceneObject* found = FirstWithin(*top, test)) return found;
    return nullptr;
}

// "Outer/Inner" names an Inner anywhere below an Outer.
bool Answers(const SceneObject& object, std::string_view path) {
    const auto slash = path.rfind('/');
    if (slash == path.npos) return object.name == path;
    if (object.name != path.substr(slash + 1)) return false;
    for (const SceneObject* above = object.Parent(); above; above = above->Parent())
        if (Answers(*above, path.substr(0, slash))) return true;
    return false;
}

SceneObject& Found(SceneObject* object, const Yaml& name) {
    if (!object) name.Fail("unknown object '" + name.Text() + "'");
    return *object;
}

Component* ComponentOn(const SceneObject& object, const ComponentType& type) {
    for (const auto& component : object.Components())
        if (type.matches(*component)) return component.get();
    return nullptr;
}

// A control belongs to the panel around it, even when another of that type lies closer.
Component* NearestComponent(SceneObject& at, const ComponentType& type) {
    for (const SceneObject* above = &at; above; above = above->Parent())
        if (Component* found = ComponentOn(*above, type)) return found;
    const SceneObject* object =
        Nearest(at, [&type](const SceneObject& o) { return ComponentOn(o, type) != nullptr; });
    return object ? ComponentOn(*object, type) : nullptr;
}

// "Object:Type.Operation(argument)", where the object and the argument are optional.
Binding ReadBinding(const Yaml& node, SceneObject& at) {
    const std::string& text = node.Text();
    const auto open = text.find('(');
    if (open != text.npos && text.back() != ')') node.Fail("')' is missing");
    const std::string argument = open == text.npos ? "" : text.substr(open + 1, text.size() - open - 2);
    const std::string call = text.substr(0, open);
    const auto colon = call.find(':');

    Binding binding{.name = colon == call.npos ? call : call.substr(colon + 1)};
    const auto dot = binding.name.find('.');
    const ComponentType* type = ComponentType::Find(binding.name.substr(0, dot));
    if (!type || dot == binding.name.npos || !type->operations.contains(binding.name.substr(dot + 1)))
        node.Fail("unknown operation '" + binding.name + "'");

    binding.target =
        colon == call.npos
            ? NearestComponent(at, *type)
            : ComponentOn(LayoutField::FindObject(node.WithText(call.substr(0, colon)), at), *type);
    if (!binding.target) node.Fail("there is no " + type->name + " to call");
    type->operations.at(binding.name.substr(dot + 1))(binding, node.WithText(argument), at);
    return binding;
}

}  // namespace

const ComponentType* ComponentType::Find(std::string_view name) {
    for (const auto& [id, type] : Types())
        if (type.name == name) return &type;
    return nullptr;
}

const ComponentType* ComponentType::Of(const Component& component) {
    const auto found = Types().find(typeid(component));
    return found == Types().end() ? nullptr : &found->second;
}

void ComponentType::Register(const std::type_info& id, ComponentType type) {
    Types().try_emplace(id, std::move(type));
}

SceneObject& LayoutField::FindObject(const Yaml& node, SceneObject& at) {
    if (node.Text() == ".") return at;
    return Found(Nearest(at, [&node](const SceneObject& o) { return Answers(o, node.Text()); }), node);
}

SceneObject& LayoutField::FindObjectWithin(const Yaml& node, SceneObject& top) {
    return Found(
        FirstWithin(top, [&](const SceneObject& o) { return &o != &top && Answers(o, node.Text()); }), node);
}

std::vector<Binding> LayoutField::ReadBindings(const Yaml& node, SceneObject& at) {
    if (node.Is(Yaml::Kind::Scalar)) return {ReadBinding(node, at)};
    std::vector<Binding> bindings;
    for (const Yaml& item : node.Items()) bindings.push_back(ReadBinding(item, at));
    return bindings;
}

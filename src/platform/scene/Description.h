// What layouts may say about a component: its fields and the operations that events can be bound to.
// Loading a layout, copying an object and finding a control all go by this one description.
//
//     void MovePanel::Describe(Description<MovePanel>& d) {
//         d.Field("ShopBtn", &MovePanel::ShopBtn);
//         d.Operation("Push_GoShop", &MovePanel::Push_GoShop);
//     }
//
// A field is a Ref, an Event, a vector of fields, anything that has a Read(const Yaml&, T&), or, if it has to
// look at its surroundings, anything with a member Load(const Yaml&, SceneObject&).
// An operation takes nothing, one value that can be read from text, or a SceneObject&.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/assets/Yaml.h"
#include "platform/scene/Component.h"

struct ComponentType {
    struct Field {
        std::function<void(Component&, const Yaml&)> load;
        std::function<void(Component& to, const Component& from, const CopyMap&)> copy;
        // The object that a Ref field names; null for other fields.
        std::function<SceneObject*(const Component&)> object;
    };
    // Fills in a binding's call from the argument that the layout gives, if any.
    using Operation = std::function<void(Binding&, const Yaml& argument, SceneObject& at)>;

    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    // True for derived types too.
    bool (*matches)(const Component&) = nullptr;
    std::map<std::string, Field, std::less<>> fields;
    std::map<std::string, Operation, std::less<>> operations;

    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Of(const Component& component);
    static void Register(const std::type_info& id, ComponentType type);
};

namespace LayoutField {

// The nearest object that the node names: within `at`, or else within each object above it in turn.
SceneObject& FindObject(const Yaml& node, SceneObject& at);
SceneObject& FindObjectWithin(const Yaml& node, SceneObject& top);
std::vector<Binding> ReadBindings(const Yaml& node, SceneObject& at);

template <class T>
void Load(const Yaml& node, [[maybe_unused]] SceneObject& at, T& value) {
    if constexpr (requires { value.Load(node, at); })
        value.Load(node, at);
    else
        Read(node, value);
}

template <class T>
void Load(const Yaml& node, SceneObject& at, Ref<T>& ref) {
    if (node.Is(Yaml::Kind::Nothing)) {
        ref = nullptr;
    } else if constexpr (std::same_as<T, SceneObject>) {
        ref = &FindObject(node, at);
    } else {
        ref = FindObject(node, at).template Find<T>();
        if (!ref) node.Fail("'" + node.Text() + "' lacks the component that this field needs");
    }
}

template <class... Args>
void Load(const Yaml& node, SceneObject& at, Event<Args...>& event) {
    event.bindings = ReadBindings(node, at);
}

template <class T>
void Load(const Yaml& node, SceneObject& at, std::vector<T>& values) {
    values.clear();
    for (const Yaml& item : node.Items()) Load(item, at, values.emplace_back());
}

template <class T>
void Copy(T& to, const T& from, const CopyMap&) {
    to = from;
}

template <class T>
void Copy(Ref<T>& to, const Ref<T>& from, const CopyMap& twins) {
    const auto twin = twins.find(from.Get());
    to = twin == twins.end() ? from.Get() : static_cast<T*>(twin->second);
}

template <class... Args>
void Copy(Event<Args...>& to, const Event<Args...>& from, const CopyMap& twins) {
    to.bindings = from.bindings;
    for (Binding& binding : to.bindings) {
        Copy(binding.target, binding.target, twins);
        Copy(binding.object, binding.object, twins);
    }
}

template <class T>
void Copy(std::vector<T>& to, const std::vector<T>& from, const CopyMap& twins) {
    to.resize(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) Copy(to[i], from[i], twins);
}

template <class T>
SceneObject* ObjectOf(const T&) {
    return nullptr;
}

template <class T>
SceneObject* ObjectOf(const Ref<T>& ref) {
    if constexpr (std::same_as<T, SceneObject>)
        return ref;
    else
        return ref ? &ref->Object() : nullptr;
}

}  // namespace LayoutField

template <class T>
class Description {
public:
    explicit Description(ComponentType& type) : type(type) {}

    // Takes over the fields and operations of a base class.
    template <class B>
    void Base() {
        Description<B> base(type);
        B::Describe(base);
    }

    template <class V, class Owner>
    void Field(std::string name, V Owner::*member) {
        type.fields[std::move(name)] = {
            [member](Component& c, const Yaml& node) {
                LayoutField::Load(node, c.Object(), static_cast<T&>(c).*member);
            },
            [member](Component& to, const Component& from, const CopyMap& twins) {
                LayoutField::Copy(static_cast<T&>(to).*member, static_cast<const T&>(from).*member, twins);
            },
            [member](const Component& c) { return LayoutField::ObjectOf(static_cast<const T&>(c).*member); }};
    }

    template <class Result, class Owner>
    void Operation(std::string name, Result (Owner::*method)()) {
        type.operations[std::move(name)] = [method](Binding& binding, const Yaml& argument, SceneObject&) {
            if (!argument.Text().empty()) argument.Fail(binding.name + " takes no argument");
            binding.call = [method](Component& c, SceneObject*) { (static_cast<T&>(c).*method)(); };
        };
    }

    template <class Result, class Owner, class Argument>
    void Operation(std::string name, Result (Owner::*method)(Argument)) {
        type.operations[std::move(name)] = [method](Binding& binding, const Yaml& argument, SceneObject& at) {
            if constexpr (std::same_as<Argument, SceneObject&>) {
                binding.object = &LayoutField::FindObject(argument, at);
                binding.call = [method](Component& c, SceneObject* object) {
                    if (object) (static_cast<T&>(c).*method)(*object);
                };
            } else {
                using Value = std::remove_cvref_t<Argument>;
                using Stored = std::conditional_t<std::same_as<Value, std::string_view>, std::string, Value>;
                binding.call = [method, value = argument.As<Stored>()](Component& c, SceneObject*) {
                    (static_cast<T&>(c).*method)(value);
                };
            }
        };
    }

private:
    ComponentType& type;
};

// Makes T known to layouts. A class without a Describe of its own has that of its base, or none.
template <class T>
void RegisterComponent(std::string name) {
    ComponentType type;
    type.name = std::move(name);
    type.create = [] { return std::make_unique<T>(); };
    type.matches = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    if constexpr (requires { &T::Describe; }) {
        [&type]<class Described>(void (*describe)(Description<Described>&)) {
            Description<Described> description(type);
            describe(description);
        }(&T::Describe);
    }
    ComponentType::Register(typeid(T), std::move(type));
}

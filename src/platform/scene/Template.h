// A stored tree of objects, content/layouts/<path>.yaml, from which live ones are made.
#pragma once

#include <string>
#include <string_view>

#include "platform/scene/SceneObject.h"

class Yaml;

class Template {
public:
    // Empty, which reads as false, when there is no such layout.
    static Template Find(std::string_view path);

    // The new object keeps the layout's local placement.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    template <class T>
    T& Instantiate(SceneObject* parent = nullptr) const {
        return Instantiate(parent).Get<T>();
    }

    // The stored tree itself, to be measured. It is never live.
    const SceneObject& Prototype() const;

    explicit operator bool() const { return !path.empty(); }

private:
    std::string path;
};

void Read(const Yaml& node, Template& value);

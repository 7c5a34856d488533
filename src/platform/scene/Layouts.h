// The layout files, each parsed once and built into a dormant tree from which live objects are copied.
// docs/conventions.md describes the format.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/assets/Yaml.h"
#include "platform/scene/SceneObject.h"

class Layouts {
public:
    // A holder whose children are the scene's objects.
    const SceneObject& Scene(const std::string& name);
    const SceneObject& Prototype(const std::string& path);
    // A holder whose children are the one object or the list of objects that the node describes.
    std::unique_ptr<SceneObject> Build(const Yaml& objects);

    static bool Exists(std::string_view path);
    const Yaml& Source(const std::string& path);

    // Builds every layout, and throws at the first fault. One that others include is checked as part of them.
    void CheckAll();

private:
    const SceneObject& Holder(const std::string& path);

    std::map<std::string, Yaml> sources;
    std::map<std::string, std::unique_ptr<SceneObject>> holders;
};

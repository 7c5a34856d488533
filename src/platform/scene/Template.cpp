/*
 * Holds the path of a layout and clones the stored tree behind it on demand.
 */
#include "platform/scene/Template.h"

#include "platform/scene/Layouts.h"
#include "platform/scene/World.h"

Template Template::Find(std::string_view path) {
    Template found;
    if (Layouts::Exists(path)) found.path = path;
    return found;
}

SceneObject& Template::Instantiate(SceneObject* parent) const {
    return Prototype().Clone(parent);
}

const SceneObject& Template::Prototype() const {
    if (path.empty()) throw std::logic_error("a missing template was used");
    return World::Get().StoredLayouts().Prototype(path);
}

// Blank text gives an empty template without complaint; a name that no layout has fails.
void Read(const Yaml& node, Template& value) {
    value = Template::Find(node.Text());
    if (!value && !node.Text().empty()) node.Fail("unknown template '" + node.Text() + "'");
}

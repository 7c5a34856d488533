#include "platform/scene/Layouts.h"

#include <algorithm>
#include <array>
#include <set>

#include "platform/assets/Assets.h"
#include "platform/scene/Description.h"

namespace {

constexpr std::string_view Folder = "layouts/";
constexpr std::string_view Ending = ".yaml";

std::string FileOf(std::string_view path) {
    return fmt::format("{}{}{}", Folder, path, Ending);
}

void ReadAnchors(const Yaml& node, UiRect& rect) {
    struct Stretch {
        std::string_view name;
        Vec2 min, max;
    };
    static const std::array<Stretch, 6> Stretches{{{"fill", {0, 0}, {1, 1}},
                                                   {"fill-top", {0, 1}, {1, 1}},
                                                   {"fill-middle", {0, 0.5f}, {1, 0.5f}},
                                                   {"fill-bottom", {0, 0}, {1, 0}},
                                                   {"fill-left", {0, 0}, {0, 1}},
                                                   {"fill-right", {1, 0}, {1, 1}}}};
    const auto stretch = std::ranges::find(Stretches, node.Text(), &Stretch::name);
    if (stretch == Stretches.end()) {
        rect.anchorMin = rect.anchorMax = AnchorPoint(node.As<Anchor>());
    } else {
        rect.anchorMin = stretch->min;
        rect.anchorMax = stretch->max;
    }
}

void ReadRect(const Yaml& node, UiRect& rect) {
    if (node.Is(Yaml::Kind::Scalar) && node.Text() == "fill") return rect.Stretch();
    node.AllowKeys({"anchor", "at", "size", "pivot", "margin"});

    if (const Yaml* anchor = node.Find("anchor")) ReadAnchors(*anchor, rect);
    if (const Yaml* pivot = node.Find("pivot"))
        rect.pivot = pivot->Is(Yaml::Kind::List) ? pivot->As<Vec2>() : AnchorPoint(pivot->As<Anchor>());
    node.ReadIfPresent("at", rect.anchoredPosition);
    node.ReadIfPresent("size", rect.sizeDelta);
    if (!node.Find("anchor") && !node.Find("margin")) return;

    Margins margin;
    node.ReadIfPresent("margin", margin);
    const Vec2 low(margin.left, margin.bottom), high(margin.right, margin.top);
    for (const int axis : {0, 1}) {
        if (rect.anchorMin[axis] == rect.anchorMax[axis]) continue;
        rect.sizeDelta[axis] = -low[axis] - high[axis];
        rect.anchoredPosition[axis] = low[axis] + rect.sizeDelta[axis] * rect.pivot[axis];
    }
}

}  // namespace

// Builds in two passes: first every object and component, then the fields, which may name any of them.
class LayoutBuilder {
public:
    explicit LayoutBuilder(Layouts& layouts) : layouts(layouts) {}

    std::unique_ptr<SceneObject> Build(const Yaml& objects) {
        std::unique_ptr<SceneObject> holder(new SceneObject(""));
        for (const Yaml& node : OneOrMany(objects)) AddChild(*holder, node);
        for (const auto& [component, field, value] : assignments) field->load(*component, *value);
        return holder;
    }

private:
    struct Assignment {
        Component* component;
        const ComponentType::Field* field;
        const Yaml* value;
    };

    static std::span<const Yaml> OneOrMany(const Yaml& node) {
        return node.Is(Yaml::Kind::List) ? node.Items() : std::span(&node, 1);
    }

    void AddChild(SceneObject& parent, const Yaml& node) {
        Apply(node, parent.Adopt(std::unique_ptr<SceneObject>(new SceneObject(""))));
    }

    void Apply(const Yaml& node, SceneObject& object) {
        if (const Yaml* base = node.Find("template")) ApplyTemplate(*base, object);
        if (const Yaml* changes = node.Find("with"))
            for (const Yaml& change : changes->Entries())
                Apply(change, LayoutField::FindObjectWithin(change.WithText(change.Key()), object));
        for (const Yaml& entry : node.Entries()) ApplyEntry(entry, object);
    }

    void ApplyTemplate(const Yaml& path, SceneObject& object) {
        if (!Layouts::Exists(path.Text())) path.Fail("unknown template '" + path.Text() + "'");
        if (!including.insert(path.Text()).second) path.Fail("'" + path.Text() + "' includes itself");
        Apply(layouts.Source(path.Text()), object);
        including.erase(path.Text());
    }

    void ApplyEntry(const Yaml& entry, SceneObject& object) {
        const std::string& key = entry.Key();
        if (key == "name") {
            Read(entry, object.name);
        } else if (key == "tag") {
            Read(entry, object.tag);
        } else if (key == "active") {
            Read(entry, object.activeSelf);
        } else if (key == "at") {
            object.SetLocalPosition(entry.As<Vec3>());
        } else if (key == "scale") {
            Read(entry, object.localScale);
        } else if (key == "rotation") {
            Read(entry, object.rotation);
        } else if (key == "rect") {
            // A new rectangle starts on its anchor, wherever its parent's pivot is.
            if (!object.HasRect()) object.Ui().anchoredPosition = {};
            // Without an `at` it lies on its anchor, wherever the parent's pivot is.
            if (!object.HasRect()) object.Ui().anchoredPosition = {};
            ReadRect(entry, object.Ui());
        } else if (key == "children") {
            for (const Yaml& child : entry.Items()) AddChild(object, child);
        } else if (key != "template" && key != "with") {
            ApplyComponents(entry, object);
        }
    }

    // The nth map under a type's name changes the object's nth component of that type, or adds it.
    void ApplyComponents(const Yaml& entry, SceneObject& object) {
        const ComponentType* type = ComponentType::Find(entry.Key());
        if (!type) entry.Fail("unknown component '" + entry.Key() + "'");

        std::vector<Component*> present;
        for (const auto& component : object.components)
            if (ComponentType::Of(*component) == type) present.push_back(component.get());

        auto next = present.begin();
        for (const Yaml& fields : OneOrMany(entry)) {
            Component& component = next != present.end() ? **next++ : object.Attach(type->create());
            for (const Yaml& value : fields.Entries()) Assign(component, *type, value);
        }
    }

    void Assign(Component& component, const ComponentType& type, const Yaml& value) {
        if (value.Key() == "enabled") return component.SetEnabled(value.As<bool>());
        const auto field = type.fields.find(value.Key());
        if (field == type.fields.end())
            value.Fail(fmt::format("{} has no field '{}'", type.name, value.Key()));

        // An overridden value is never read, so a template may name something that only some users have.
        std::erase_if(assignments, [&](const Assignment& earlier) {
            return earlier.component == &component && earlier.field == &field->second;
        });
        assignments.push_back({&component, &field->second, &value});
    }

    Layouts& layouts;
    std::vector<Assignment> assignments;
    std::set<std::string> including;
};

const SceneObject& Layouts::Scene(const std::string& name) {
    return Holder("scenes/" + name);
}

const SceneObject& Layouts::Prototype(const std::string& path) {
    if (!Source(path).Is(Yaml::Kind::Map)) Source(path).Fail("a template is one object");
    return Holder(path).Child(0);
}

std::unique_ptr<SceneObject> Layouts::Build(const Yaml& objects) {
    return LayoutBuilder(*this).Build(objects);
}

bool Layouts::Exists(std::string_view path) {
    return Assets::Get().Locate(FileOf(path)).has_value();
}

const Yaml& Layouts::Source(const std::string& path) {
    if (!sources.contains(path)) sources[path] = Assets::Get().ReadYaml(FileOf(path));
    return sources[path];
}

const SceneObject& Layouts::Holder(const std::string& path) {
    if (!holders.contains(path)) holders[path] = Build(Source(path));
    return *holders[path];
}

void Layouts::CheckAll() {
    std::vector<std::string> paths;
    for (const std::string& file : Assets::Get().List("layouts"))
        if (file.ends_with(Ending))
            paths.push_back(file.substr(Folder.size(), file.size() - Folder.size() - Ending.size()));

    std::set<std::string> included;
    const std::function<void(const Yaml&)> collect = [&](const Yaml& node) {
        if (node.Key() == "template") included.insert(node.Text());
        if (node.Is(Yaml::Kind::List)) std::ranges::for_each(node.Items(), collect);
        if (node.Is(Yaml::Kind::Map)) std::ranges::for_each(node.Entries(), collect);
    };
    for (const std::string& path : paths) collect(Source(path));
    for (const std::string& path : paths)
        if (!included.contains(path)) Holder(path);
}

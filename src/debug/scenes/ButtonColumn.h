// The buttons in the upper right corner of a test scene. They are copies of prototypes that last only for the
// frame, so add them all at once.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/scene/AnyObject.h"

class ButtonColumn {
public:
    struct Entry {
        std::string label;
        Action action = {};
    };

    // Square buttons, or without a side those of the default size.
    explicit ButtonColumn(std::optional<float> side, AnyObject parent = {});

    // The button's object is named after the label, without its line breaks.
    void Add(const std::string& label, Action action = {}) const;
    void AddRow(const std::vector<Entry>& entries) const;

private:
    Ref<SceneObject> button, row;
};

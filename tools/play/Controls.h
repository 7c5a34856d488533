// Finds what a player could tap, by the names that scripts use.
#pragma once

#include <string>
#include <vector>

class SceneObject;

namespace Controls {

// The objects in sight that take a press, in the order of the scene's tree.
std::vector<SceneObject*> Visible();
// The objects in sight that answer to a name: that of an operation they are bound to (MovePanel.Push_GoShop),
// of a field that refers to them (ConfilmPanel.YesButton), or their own.
std::vector<SceneObject*> Named(const std::string& name);
// A line for each visible control.
std::string Describe();

}  // namespace Controls

// Finds what a player could tap, by the names that scripts use.
#pragma once

#include <string>
#include <vector>

class SceneObject;

namespace Controls {

// The objects in sight that take a press, in the order of the scene's tree.
std::vector<SceneObject*> Visible();
// Those of them that no veil covers. Far quicker than trying to reach each, but some may still be out of
// reach.
std::vector<SceneObject*> Unveiled();
// The operations that it is bound to, or else its own name.
std::string Title(const SceneObject& control);
// The objects in sight that answer to a name: that of an operation they are bound to (MovePanel.Push_GoShop),
// of a field that refers to them (ConfilmPanel.YesButton), or their own.
std::vector<SceneObject*> Named(const std::string& name);
// A line for each visible control.
std::string Describe();

}  // namespace Controls

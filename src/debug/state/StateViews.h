// The texts of the state views, coloured for a dark ground. They only read.
#pragma once

#include <string>

class SceneObject;

namespace StateViews {

// The garden's listeners are looked for below `screens`.
std::string Reserved(const SceneObject& screens);
std::string Packages();
std::string Events();
std::string Flags();
std::string Bag();
// Sets the pictures that the game knows against the files that are there.
std::string Pictures();

}  // namespace StateViews

// Makes default labels and input fields.
#pragma once

#include "foundation/scene/AnyObject.h"
#include "platform/ui/Label.h"

class InputField;

namespace LocalApplication {
namespace TextUtil {

Label& CreateDefault(std::string text, AnyObject parent = {});
inline Label& Create(std::string text, AnyObject parent = {}) {
    return CreateDefault(std::move(text), parent);
}
// The bold, outlined kind, which can be read over a picture.
Label& CreateMeshPro(std::string text, AnyObject parent = {});
Label& CreateNumber(int number, AnyObject parent = {});

}  // namespace TextUtil

namespace TextExtensions {

// The text neither wraps nor is cut off.
inline void SetOverflowWrapMode(Label& label) {
    label.wrap = label.truncate = false;
}

}  // namespace TextExtensions

namespace InputFieldUtil {

// It takes several lines.
InputField& CreateDefault(AnyObject parent = {});
inline InputField& Create() {
    return CreateDefault();
}

}  // namespace InputFieldUtil
}  // namespace LocalApplication

// Making widgets from templates, and setting their sizes and texts. Without a parent, a new widget goes under
// Util::GetDefaultUiParent.
#pragma once

#include "foundation/scene/AnyObject.h"
#include "foundation/text/StringExtensions.h"
#include "platform/scene/Template.h"

namespace LocalApplication::UIUtil {

SceneObject& Create(const Template& stored, AnyObject parent = {});
// Null when there is no such template.
SceneObject* Create(std::string_view resourcePath, AnyObject parent = {});
SceneObject* CreateEmpty(AnyObject parent = {});

// The first T in the new object or below it.
template <class T>
T* Create(const auto& templateOrPath, AnyObject parent = {}) {
    return AnyObject(Create(templateOrPath, parent)).FindInChildren<T>();
}

// For a default template, which has to be there and have a T at its top.
template <class T>
T& CreateDefault(std::string_view resourcePath, AnyObject parent) {
    return Create(Template::Find(resourcePath), parent).Get<T>();
}

inline Vec2 GetSizeDelta(AnyObject object) {
    return object->Ui().sizeDelta;
}
inline float GetSizeDeltaW(AnyObject object) {
    return GetSizeDelta(object).x;
}
inline float GetSizeDeltaH(AnyObject object) {
    return GetSizeDelta(object).y;
}
inline void AddSizeDelta(AnyObject object, Vec2 v) {
    object->Ui().sizeDelta += v;
}
inline void AddSizeDeltaW(AnyObject object, float w) {
    AddSizeDelta(object, {w, 0});
}
inline void AddSizeDeltaH(AnyObject object, float h) {
    AddSizeDelta(object, {0, h});
}
inline void SyncSizeDelta(AnyObject target, AnyObject source) {
    target->Ui().sizeDelta = GetSizeDelta(source);
}
// These two leave an object without a rect alone. A negative side keeps what is there.
void SetUiSize(AnyObject object, float width, float height);
void SetUiSize(AnyObject to, AnyObject from);

// These do nothing when the object or its widget is missing.
void SetUiText(AnyObject object, std::string text);
void SetUiText(std::string_view name, std::string text);
void SetInputField(std::string_view name, std::string_view text);
void SetInteractiveToButton(std::string_view name, bool interactable);

template <class First, class... Rest>
void SetUiText(std::string_view name, std::string_view format, const First& first, const Rest&... rest) {
    SetUiText(name, StringExtensions::Fmt(format, first, rest...));
}

// A click runs the action and then destroys the object, if it has a Button or PointerEvents.
void WillDestroyOnClick(AnyObject object, Action action = {});

}  // namespace LocalApplication::UIUtil

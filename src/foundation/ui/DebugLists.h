// The calls by which a developer's screen asks for a pick from a list, or for a line of text. They all end in
// OpenDebugList and OpenTextBox, which open nothing in any edition, so no callback is ever called.
#pragma once

#include <functional>

#include "foundation/util/Arrays.h"

class SceneObject;

namespace LocalApplication::UIUtil {

// Each takes an entry's index and its value. A selection answers whether the list has done its work.
template <class T>
using OnSelect = std::type_identity_t<std::function<bool(int, const T&)>>;
template <class T>
using OnPick = std::type_identity_t<std::function<void(int, const T&)>>;
template <class T>
using LabelMaker = std::type_identity_t<std::function<std::string(int, const T&)>>;

template <class T>
SceneObject* OpenDebugList(const std::vector<T>&, OnSelect<T>, std::function<void()> /*onEnd*/, LabelMaker<T>,
                           int /*column*/) {
    return nullptr;
}

// Leaving the list selects `endValue`, at the index -1.
template <class T>
SceneObject* OpenDebugList(const std::vector<T>& values, const T& endValue, OnSelect<T> onSelect,
                           LabelMaker<T> labelMake, int column) {
    const auto onEnd = [=] {
        if (onSelect) onSelect(-1, endValue);
    };
    return OpenDebugList(values, onSelect, onEnd, std::move(labelMake), column);
}

// Passes on the picks, but not the leaving of the list.
template <class T>
OnSelect<T> OnlyPicks(OnPick<T> onPick, bool answer = true) {
    return [=](int index, const T& value) {
        if (index >= 0) onPick(index, value);
        return index >= 0 && answer;
    };
}

template <NamedEnum E>
SceneObject* OpenEnumList(OnPick<E> onSelect, std::function<void()> onEnd, LabelMaker<E> labelMake,
                          int column) {
    return OpenDebugList(Util::GetEnumValues<E>(), OnlyPicks<E>(std::move(onSelect)), std::move(onEnd),
                         std::move(labelMake), column);
}

SceneObject* OpenDebugNumberList(int start, int count, OnSelect<int> onSelect, LabelMaker<int> labelMake,
                                 int column);
SceneObject* OpenNumberList(int start, int count, std::function<void(int)> onSelect);
SceneObject* OpenTextList(std::vector<std::string> labels, OnPick<std::string> onSelect, int column,
                          bool returnSelect);

// A status of 0 is a confirmed entry.
inline void OpenTextBox(std::function<void(int status, const std::string& text)>) {}
// The status is 0 with a number, 1 with a text that is none, and -1 when the box was left.
void OpenNumberBox(std::function<void(int status, int number, const std::string& text)> onClose);

}  // namespace LocalApplication::UIUtil

#include "foundation/ui/DebugLists.h"

#include <charconv>

#include "foundation/util/Sequences.h"

namespace LocalApplication::UIUtil {

SceneObject* OpenDebugNumberList(int start, int count, OnSelect<int> onSelect, LabelMaker<int> labelMake,
                                 int column) {
    return OpenDebugList(Util::Range(start, start + count).ToVector(), -1, std::move(onSelect),
                         std::move(labelMake), column);
}

SceneObject* OpenNumberList(int start, int count, std::function<void(int)> onSelect) {
    constexpr int Columns = 5;
    const auto pick = [=](int, int value) { onSelect(value); };
    const auto label = [](int, int value) { return std::to_string(value); };
    return OpenDebugNumberList(start, count, OnlyPicks<int>(pick), label, Columns);
}

SceneObject* OpenTextList(std::vector<std::string> labels, OnPick<std::string> onSelect, int column,
                          bool returnSelect) {
    const auto pick = [=](int index, int) { onSelect(index, labels[index]); };
    const auto label = [=](int index, int) { return fmt::format("{} - {}", index, labels[index]); };
    return OpenDebugNumberList(0, std::ssize(labels), OnlyPicks<int>(pick, returnSelect), label, column);
}

void OpenNumberBox(std::function<void(int, int, const std::string&)> onClose) {
    OpenTextBox([=](int status, const std::string& text) {
        if (status != 0) return onClose(-1, 0, text);
        int number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc{} || end != text.data() + text.size()) return onClose(1, 0, text);
        onClose(0, number, "");
    });
}

}  // namespace LocalApplication::UIUtil

/*
 * Builds a grid of buttons whose texts and actions sit in a map keyed by cell index. Create
 * subscribes a handler that fills a cell from that map whenever the list updates it, while Add
 * stores an entry and lays the list out again for the new count.
 */
#include "debug/immediate/DebugButtonList.h"

#include "foundation/scene/RectTransformExtensions.h"
#include "foundation/state/StateManager.h"
#include "foundation/ui/ButtonExtensions.h"
#include "foundation/ui/ButtonUtil.h"

namespace LocalApplication {

DebugButtonList DebugButtonList::Create(int w, int h, int max) {
    DebugButtonList buttons;
    buttons.width = w;
    buttons.height = h;

    const UIList& list = buttons.list = UIList::Create();
    RectTransformExtensions::SetSizeRt(list.root, 580, 700);
    RectTransformExtensions::SetXYRt(list.root, -25, 0);
    list.Layout().ResizeCellWidthToAdjust();
    list.Layout().ResizeCellHeightToAdjust();
    list.Scroll().barSize = 50;

    Button& cell = ButtonUtil::Create(list.root);
    RectTransformExtensions::SetSizeRt(cell, 100, 47);
    list.SetCellPrototype(cell);
    // Captures the shared entries and not the handle, which is a local that is returned by value.
    // Entries added later reach the handler through the same map.
    list.Content().OnUpdateItem().Subscribe([entries = buttons.entries](const ListCellUpdateEvent& event) {
        auto* button = event.cell->FindInChildren<Button>();
        if (!button) return;
        // An index without an entry gets an empty text and action, overwriting what the cell held.
        const Entry entry = entries->contains(event.index) ? entries->at(event.index) : Entry{};
        ButtonExtensions::SetText(*button, entry.text);
        ButtonExtensions::SetOnClickListener(button, entry.action);
    });
    buttons.Show(max == -1 ? w * h : max);
    return buttons;
}

void DebugButtonList::Add(std::string text, Action action) {
    (*entries)[lastIndex++] = {std::move(text), std::move(action)};
    Update();
}

void DebugButtonList::AddBack(StateManager& states) {
    Add("---- 戻る ----", [&states] { states.Back(); });
}

void DebugButtonList::AddEnd(StateManager& states, StatePtr endState) {
    Add("---- 終了 ----", [&states, endState] { states.Change(endState); });
}

void DebugButtonList::Update() const {
    Show(lastIndex);
}

void DebugButtonList::Reset() {
    entries->clear();
    // The next Add fills index 1, so index 0 stays the empty button.
    lastIndex = 1;
    Update();
}

void DebugButtonList::Show(int count) const {
    list.Layout().InitVertical(height, width, count);
    list.Init();
}

}  // namespace LocalApplication

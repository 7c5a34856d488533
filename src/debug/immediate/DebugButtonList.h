// A scrolling grid of buttons that are added one by one. This is only a handle: the list and its entries live
// as long as its objects do.
#pragma once

#include <map>

#include "foundation/list/UIList.h"
#include "foundation/state/State.h"

namespace LocalApplication {

class StateManager;

class DebugButtonList {
public:
    // w columns and h rows are in view. Until the first Add it shows `max` empty buttons, or for -1 a
    // viewful.
    static DebugButtonList Create(int w, int h, int max = -1);

    void Add(std::string text, Action action);
    // The state machine has to outlive the list.
    void AddBack(StateManager& states);
    void AddEnd(StateManager& states, StatePtr endState);
    void AddEmpty(std::string label) { Add(std::move(label), {}); }

    void Update() const;
    // Leaves one empty button.
    void Reset();

    UIList list;

private:
    struct Entry {
        std::string text;
        Action action;
    };

    void Show(int count) const;

    int width = 0, height = 0;
    int lastIndex = 0;
    std::shared_ptr<std::map<int, Entry>> entries = std::make_shared<std::map<int, Entry>>();
};

}  // namespace LocalApplication

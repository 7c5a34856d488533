// A state machine that its owner updates once a frame. A request takes effect at the start of the next
// update. It is a state itself, so machines nest.
#pragma once

#include <stack>

#include "foundation/collections/DropOutStack.h"
#include "foundation/state/State.h"

namespace LocalApplication {

class StateManager : public IState {
public:
    static constexpr int HistoryDepth = 10;

    using IState::IState;
    explicit StateManager(StatePtr first) : next(std::move(first)) {}

    void Change(StatePtr state, bool skipExit = false, bool skipEnter = false);
    // Retraces one switch. With none to retrace, it drops a pending request.
    void Back();
    // Sets the current state aside for Pop, and changes to another if one is given.
    void Push() { stack.push(current); }
    void Push(StatePtr state, bool skipExit = false, bool skipEnter = false);
    // Throws std::out_of_range when nothing was pushed.
    void Pop(bool skipExit = false, bool skipEnter = false);
    // Runs no exit handler.
    void Stop() { current = next = nullptr; }
    bool IsStop() const { return !current && !next; }
    // For a state's update: the machine steps again within this frame.
    void Repeat() { repeat = true; }

    void Update() override;

    const StatePtr& Current() const { return current; }
    const StatePtr& Next() const { return next; }
    const StatePtr& Before() const { return before; }

private:
    void Switch();

    bool repeat = false;
    DropOutStack<StatePtr> history{HistoryDepth};
    std::stack<StatePtr> stack;
    StatePtr current, next, before;
    bool willBackState = false;
    bool skipNextExit = false, skipNextEnter = false;
};

}  // namespace LocalApplication

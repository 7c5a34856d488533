#include "foundation/state/StateManager.h"

#include <stdexcept>
#include <utility>

namespace LocalApplication {

void StateManager::Change(StatePtr state, bool skipExit, bool skipEnter) {
    next = std::move(state);
    skipNextExit = skipExit;
    skipNextEnter = skipEnter;
}

void StateManager::Back() {
    next = history.Pop();
    if (next) willBackState = true;
}

void StateManager::Push(StatePtr state, bool skipExit, bool skipEnter) {
    Push();
    Change(std::move(state), skipExit, skipEnter);
}

void StateManager::Pop(bool skipExit, bool skipEnter) {
    if (stack.empty()) throw std::out_of_range("no state was pushed");
    Change(stack.top(), skipExit, skipEnter);
    stack.pop();
}

// A handler may stop the machine, so whichever state is running is held on to until it returns.
void StateManager::Update() {
    do {
        repeat = false;
        if (next) Switch();
        const StatePtr running = current;
        if (!running) return;
        running->Update();
    } while (repeat);
}

void StateManager::Switch() {
    if (const StatePtr left = current) {
        if (!skipNextExit) left->Exit();
        skipNextExit = false;
        if (!willBackState) history.Push(left);
    }
    willBackState = false;
    before = std::exchange(current, next);
    if (const StatePtr entered = current; entered && !skipNextEnter) entered->Enter();
    skipNextEnter = false;
    next = nullptr;
}

}  // namespace LocalApplication

// An action that runs at most once until it is reset.
#pragma once

#include <functional>
#include <utility>

namespace LocalApplication {

class OneShotAction {
public:
    explicit OneShotAction(std::function<void()> action) : action(std::move(action)) {}

    void Invoke() {
        if (action && !std::exchange(didInvoke, true)) action();
    }
    void Reset() { didInvoke = false; }

private:
    std::function<void()> action;
    bool didInvoke = false;
};

}  // namespace LocalApplication

#include "foundation/state/State.h"

#include <utility>

namespace LocalApplication {

void IState::SetHandlers(Handler onEnter, Handler onUpdate, Handler onExit) {
    OnEnter = std::move(onEnter);
    OnUpdate = std::move(onUpdate);
    OnExit = std::move(onExit);
}

void IState::Init() {
    if (!std::exchange(isInitialised, true) && OnInit) OnInit(*this);
}

void IState::Enter() {
    Init();
    Run(OnEnter);
}

std::shared_ptr<State> State::Create(Handler onEnter, Handler onUpdate, Handler onExit) {
    auto state = std::make_shared<State>();
    state->SetHandlers(std::move(onEnter), std::move(onUpdate), std::move(onExit));
    return state;
}

}  // namespace LocalApplication

// A state of a StateManager: four handlers, any of which may be left empty.
#pragma once

#include <functional>
#include <memory>

namespace LocalApplication {

class IState {
public:
    using Handler = std::function<void()>;
    using InitHandler = std::function<void(IState&)>;

    explicit IState(InitHandler onInit = {}) : OnInit(std::move(onInit)) {}
    virtual ~IState() = default;

    void SetHandlers(Handler onEnter, Handler onUpdate = {}, Handler onExit = {});
    // Runs OnInit once in the state's life; Enter sees to that.
    void Init();
    void Enter();
    void Exit() const { Run(OnExit); }
    virtual void Update() = 0;

    static void DoNothing() {}
    static void DoNothing2(IState&) {}

    InitHandler OnInit;
    Handler OnEnter, OnUpdate, OnExit;

protected:
    // From a copy, since a handler may replace itself.
    static void Run(Handler handler) {
        if (handler) handler();
    }

private:
    bool isInitialised = false;
};

using StatePtr = std::shared_ptr<IState>;

class State : public IState {
public:
    using IState::IState;

    static std::shared_ptr<State> Create(Handler onEnter, Handler onUpdate = {}, Handler onExit = {});

    void Update() override { Run(OnUpdate); }
};

}  // namespace LocalApplication

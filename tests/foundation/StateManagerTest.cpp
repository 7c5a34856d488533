/*
 * Drives a StateManager whose states write a mark into a shared trail whenever one of their
 * handlers runs. A change is only a request until the next Update, which leaves the old state,
 * enters the new one and updates it. Step runs one Update and returns what it wrote, so the
 * expected strings show the order of the handlers. The last test covers the bounded stack by
 * itself.
 */
#include "foundation/state/StateManager.h"

#include <gtest/gtest.h>

using namespace LocalApplication;

namespace {

struct States : testing::Test {
    // Writes ! at its init, + on entering, its name on an update and - on leaving.
    StatePtr Make(const std::string& name) {
        // The capture by value copies name, which the handlers need after Make has returned.
        return std::make_shared<State>([=, this](IState& state) {
            trail += "!";
            state.SetHandlers([=, this] { trail += "+" + name; }, [=, this] { trail += name; },
                              [=, this] { trail += "-" + name; });
        });
    }

    std::string Step() {
        machine.Update();
        // Emptying the trail keeps the marks of one update out of the next.
        return std::exchange(trail, "");
    }

    std::string trail;
    const StatePtr a = Make("a"), b = Make("b");
    // Declared after a, since members are initialised in the order of declaration. The first
    // update enters a.
    StateManager machine{a};
};

TEST_F(States, SwitchAtTheNextUpdateAndGoBackWithoutASecondInit) {
    EXPECT_EQ(Step(), "!+aa");
    machine.Change(b);
    EXPECT_EQ(machine.Current(), a);
    EXPECT_EQ(Step(), "-a!+bb");
    EXPECT_EQ(machine.Before(), a);
    machine.Back();
    EXPECT_EQ(Step(), "-b+aa");

    machine.Change(b);
    machine.Back();
    // The two requests cancel out before the update, so a is neither left nor entered again.
    EXPECT_EQ(Step(), "a");
}

TEST_F(States, TheHistoryKeepsTenSwitches) {
    Step();
    for (int i = 0; i < 12; ++i) {
        machine.Change(i % 2 ? a : b);
        Step();
    }
    int depth = 0;
    // Back leaves Next empty once the history is used up, which ends the loop. Of the 12 switches
    // the two oldest are forgotten.
    for (machine.Back(); machine.Next(); machine.Back(), ++depth) Step();
    EXPECT_EQ(depth, 10);
}

TEST_F(States, PushAndPopCanSkipHandlers) {
    Step();
    machine.Push(b, true, false);
    // For Push and Pop alike the first flag allows entering and the second leaving. So a gets no
    // leaving mark here and no entering mark after the Pop.
    EXPECT_EQ(Step(), "!+bb");
    machine.Pop(false, true);
    EXPECT_EQ(Step(), "-ba");
    EXPECT_THROW(machine.Pop(), std::out_of_range);
}

TEST_F(States, RepeatUpdatesANestedMachineInTheSameFrame) {
    machine.Change(State::Create({}, [this] {
        machine.Change(std::make_shared<StateManager>(b));
        // Without Repeat the nested machine would have to wait for the next update.
        machine.Repeat();
    }));
    EXPECT_EQ(Step(), "!+bb");
    machine.Stop();
    EXPECT_EQ(Step(), "");
    EXPECT_TRUE(machine.IsStop());
}

TEST(DropOutStack, ForgetsItsOldest) {
    DropOutStack stack(3, -1);
    for (const int item : {1, 2, 3, 4}) stack.Push(item);
    // The braced list fixes the order of the calls. Pushing 4 drops 1, taking 3 out of the middle
    // leaves 2 and 4, and -1 stands for nothing found.
    EXPECT_EQ((std::vector{stack.FindPop(3), stack.FindPop(1), stack.Pop(), stack.Pop(), stack.Pop()}),
              (std::vector{3, -1, 4, 2, -1}));
}

}  // namespace

// Plays at random, to find crashes and screens that cannot be left. Its curiosity
// takes it to the far ends of the game, and it never confirms quitting.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "play/Curiosity.h"
#include "play/Player.h"

class Monkey {
public:
    Monkey(Player& player, std::uint32_t seed) : player(player), random(seed) {}

    // At least that many actions. Now and then, and at the end, it has to find its way out of wherever it is:
    // to a free garden, or to the tutorial's next step. Throws PlayFailure when there is none.
    void Play(int atLeast);
    // How many actions there have been, and how often each control was pressed in each scene.
    std::string Tally() const;

private:
    void Roam();
    void Interrupt();
    void FindWayOut();
    void TryWayOut(bool backKey);
    bool GardenIsFree();

    // The pixel of a control, mostly of the freshest.
    std::optional<Vec2> ChooseControl();
    std::optional<Vec2> AwaitControl();
    void TapControl();
    void DragControl();
    void Swipe();
    void UseKeyboard();
    void Rest();

    int Below(int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); }
    bool OneIn(int cases) { return Below(cases) == 0; }
    template <class Choices>
    auto AnyOf(const Choices& choices) {
        return choices[Below(static_cast<int>(choices.size()))];
    }
    Vec2 AnyPixel();

    Player& player;
    std::mt19937 random;
    int actions = 0, waysOut = 0;
    bool leaving = false;
    Curiosity whileRoaming, whileLeaving;
    std::map<std::string, int> pressed;
};

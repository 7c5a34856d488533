// A game past its tutorial, on the tables of fixtures/small-map. NodeDataBase.yaml there has a drawing.
// Its postcards have no art and a frame of one clear pixel, so that a test can afford hundreds.
#pragma once

#include "data/master/ScriptableDataBase.h"
#include "support/TestGame.h"
#include "travel/TravelSimulator.h"

class SmallGame : public TestGame {
public:
    static constexpr int Bun = 0, Feast = 1, FourLeaf = 1000, Stick = 2000, Lamp = 2001, Plum = 3000,
                         Honey = 3001;
    static constexpr int Duckling = 0, Newt = 1, Mole = 0, Wren = 1;

    explicit SmallGame(TestWorldOptions options = {}) : TestGame(WithSmallMap(std::move(options))) {
        SkipTutorial();
    }

    static ScriptableDataBase& Tables() { return *SuperGameMaster::sDataBase; }

    // Packs a lunch, and the stick with exactly these effects.
    void Pack(int lunch, const std::vector<TravelSimulator::ItemEffect>& effects = {}) const {
        ItemDataFormat& stick = Tables().ItemDB.data.at(Tables().ItemDB.IndexOf(Stick));
        stick = {.id = Stick, .type = Item::Type::Tool};
        for (const auto& [type, elm, value] : effects) {
            stick.effectType.push_back(type);
            stick.effectElm.push_back(elm);
            stick.effectValue.push_back(value);
        }
        Record().bagList = {lunch, -1, Stick, -1};
    }

private:
    static TestWorldOptions WithSmallMap(TestWorldOptions options) {
        options.overlays.push_back("fixtures/small-map");
        return options;
    }
};

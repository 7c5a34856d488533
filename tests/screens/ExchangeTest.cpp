#include "screens/PlayedTest.h"

namespace {

using ExchangeTest = PlayedTest;

// The garden's button refuses first, so no script can get this far.
TEST_F(ExchangeTest, OutsideASeasonTheSceneOnlyLeadsBack) {
    Play("clock 2024-10-10 10:00\naway 1s\nawait MainOut");
    SuperGameMaster::setNextScene(Scenes::Exchange);
    Play(R"(await Exchange
            expect text The exchange is closed
            expect no visible PassportButton.Push_Exchenge
            back
            await MainOut)");
}

}  // namespace

/*
 * Plays a ten-minute absence, then opens and closes the tracking advice, and checks that coming
 * back to MainOut finds no new absence.
 */
#include "support/PlayedGame.h"

namespace {

using TrackingAdvice = PlayedGame;

TEST_F(TrackingAdvice, TheWayBackDoesNotCountAnAbsenceAgain) {
    Play("skip-tutorial\nsettings {tracking: {status: Denied}}\naway 10m\nawait MainOut");
    Play(R"(press Post
            press TrackingAdviceButton
            press TrackingConfigButtonClose
            await MainOut)");
    // The ten minutes counted again would give about 600 here.
    EXPECT_LT(SuperGameMaster::LastTime_SpanSec(), 60);
}

}  // namespace

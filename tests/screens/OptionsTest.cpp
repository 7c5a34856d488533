/*
 * Switches notifications off and on again while power saving applies to the game: off is silent,
 * on opens a warning, and dismissing that leaves notifications on.
 */
#include "PlayedTest.h"

namespace {

using OptionsTest = PlayedTest;

TEST_F(OptionsTest, SwitchingNotificationsOnWarnsOfPowerSaving) {
    player.host.notifier.ignoresPowerSaving = false;
    Play(R"(
        press SubMenuPanel.Push_Menu
        press SubMenuPanel.Push_Other
        press OptionPanel.OpenPanel
        press OptionPanel.NoticeOffBtn
        expect no visible ConfilmPanel.ScreenButton
        press OptionPanel.NoticeOnBtn
        until text Power saving
        back
        expect control OptionPanel.NoticeOffBtn
    )");
}

}  // namespace

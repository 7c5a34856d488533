/*
 * Runs the whole game against a speaker that records what it is told, and checks effects, volumes,
 * fades and requested songs. The fixture starts each test past the tutorial, and the tests then
 * reach the current AudioManager through Audio. Time passes in two ways: RunSeconds plays frames,
 * as fades need, while moving the clock or passing seconds to AudioInit stands for an absence. The
 * tutorial test builds its own game, since the fixture would skip the very steps it looks at.
 */
#include <gmock/gmock.h>

#include "scenes/audio/AudioManager.h"
#include "scenes/audio/Sound.h"
#include "support/TestGame.h"

using testing::ElementsAre;
using Tutorial::Step;

namespace {

constexpr int FreeSong = 0, CostlySong = 1, OtherSong = 2;
constexpr int HalfDay = 43200;

struct AudioManagerTest : testing::Test {
    AudioManagerTest() {
        game.SkipTutorial();
        game.Away(0);
    }

    static AudioManager& Audio() { return *SuperGameMaster::audioMgr; }

    TestGame game;
    // Bound to a part of game, which must therefore be declared first.
    RecordingSpeaker& speaker = game.host.speaker;
};

TEST_F(AudioManagerTest, OnlyAFramesLastEffectSounds) {
    for (const char* key : {"SE_Enter", "SE_Cancel", "SE_Popup"}) PlaySound(key);
    // An unknown key neither sounds nor displaces the SE_Popup asked for before it.
    Audio().PlaySE("no such effect");
    game.Step(3);
    EXPECT_THAT(speaker.effects, ElementsAre("se04"));
}

TEST_F(AudioManagerTest, VolumesReachTheSpeakerAndOutliveARestart) {
    // The scale is 20 * log10(volume / 100), so 1 gives -40. Volume 0, which has no logarithm,
    // gives -80, and anything above 100 counts as 100.
    for (const auto& [volume, decibels] :
         {std::pair{0, -80.f}, {1, -40.f}, {60, -4.44f}, {100, 0.f}, {250, 0.f}})
        EXPECT_NEAR(AudioManager::Cng_db(volume), decibels, 0.01) << volume;

    Audio().SetBgmVolume(25);
    Audio().SetSeVolume(90);
    Audio().MuteBGM(true);
    EXPECT_NEAR(speaker.musicGain, 0, 0.001);
    Audio().SaveVolume();
    SuperGameMaster::SaveData();

    game.Restart();
    PlaySound("SE_Enter");
    game.Step();
    // The volume of 25 comes back but the mute does not, although the music was muted when it was
    // saved.
    EXPECT_NEAR(speaker.musicGain, 0.25, 0.001);
    EXPECT_NEAR(speaker.effectGain, 0.9, 0.001);
}

TEST_F(AudioManagerTest, AChangeDuringAFadeSharesItsSilence) {
    Audio().SetRequestMusic(CostlySong);
    game.RunSeconds(0.5);
    // Half a second takes the gain from 0.6 to 0.3, so the first tune needs about a second to fade
    // out.
    EXPECT_NEAR(speaker.musicGain, 0.3, 0.03);

    Audio().SetRequestMusic(OtherSong);
    game.RunSeconds(1.3);
    EXPECT_NEAR(speaker.musicGain, 0, 0.001);
    EXPECT_EQ(speaker.music, "bgm01");

    // By now 2.2 seconds have passed since the first request. The second request took over the
    // fade under way, so the first one's tune, bgm02, was never started.
    game.RunSeconds(0.4);
    EXPECT_THAT(speaker.tunes, ElementsAre("bgm01", "bgm04"));
    EXPECT_NEAR(speaker.musicGain, 0.6, 0.001);
}

TEST_F(AudioManagerTest, ARequestRunsTwelveHoursFromWhenItWasMade) {
    SuperGameMaster::GameTimer = 7200;
    Audio().SetRequestMusic(CostlySong);
    SuperGameMaster::SaveData();
    game.host.clock.Move(50000);
    game.Restart();
    // The absence is counted from the start of the session, not from the request. The 7200 seconds
    // already played are therefore added to the half day: 7200 + 43200 - 50000 = 400.
    EXPECT_NEAR(game.Record().requestTimer, 400, 2);
    EXPECT_EQ(speaker.music, "bgm02");
}

TEST_F(AudioManagerTest, WhatAnAbsenceDoesToARequest) {
    struct Case {
        const char* name;
        int song;
        bool autoPlay;
        int tickets, away;
        int songAfter, ticketsAfter, timerAfter;
        const char* music;
    };
    // In the third case the first 1000 of 50000 seconds use up the running request. The other
    // 49000 need two half days, so two of three tickets go and 86400 - 49000 = 37400 seconds
    // remain. In the fourth, 99000 seconds are left over and two tickets cover only 86400.
    for (const Case& c : {
             Case{"still runs", CostlySong, true, 2, 999, CostlySong, 2, 1, "bgm02"},
             Case{"ends on the second", CostlySong, false, 2, 1000, -1, 2, 0, "bgm01"},
             Case{"a ticket for each half day", CostlySong, true, 3, 50000, CostlySong, 1,
                  2 * HalfDay - 49000, "bgm02"},
             Case{"the tickets run out", CostlySong, true, 2, 100000, -1, 0, 0, "bgm01"},
             Case{"a free song never ends", FreeSong, true, 2, 900000, FreeSong, 2, HalfDay, "bgm01"},
             Case{"a lost song costs nothing", 999, true, 2, 5000, -1, 2, 0, "bgm01"},
             Case{"a lost song gives way", 999, false, 2, 10, -1, 2, 990, "bgm01"},
         }) {
        SCOPED_TRACE(c.name);
        SaveDataFormat& record = game.Record();
        record.requestId = c.song;
        record.requestTimer = 1000;
        record.requestAutoPlay = c.autoPlay;
        record.requestCount = c.tickets;
        // Silence first, so that the music checked below is what AudioInit itself started.
        Audio().StopBGM();

        Audio().AudioInit(c.away);
        EXPECT_EQ(record.requestId, c.songAfter);
        EXPECT_EQ(record.requestCount, c.ticketsAfter);
        EXPECT_EQ(record.requestTimer, c.timerAfter);
        EXPECT_EQ(speaker.music, c.music);
    }
}

TEST_F(AudioManagerTest, ALoadChangesTheTuneOnlyWithTheSeason) {
    game.Away(3600);
    game.RunSeconds(3);
    // The list has a single entry because a load within the same season lets the tune play on and
    // does not start it again.
    EXPECT_THAT(speaker.tunes, ElementsAre("bgm01"));

    game.host.clock.Set({2024, 7, 1, 12});
    game.Away(0);
    game.RunSeconds(3);
    EXPECT_THAT(speaker.tunes, ElementsAre("bgm01", "bgm05"));
}

TEST(AudioManagerTutorialTest, MusicAndThenTheSeasonWaitForTheirSteps) {
    TestGame game({.host = {.start = {2024, 12, 20, 12}}});
    // The date is in December throughout, yet the middle step still gets the ordinary bgm01. Only
    // the completed tutorial brings the season's bgm03.
    for (const auto& [step, music] :
         {std::pair{Step::a0_MO_FrogTap, ""}, {Step::c0_MO_GetStandby, "bgm01"}, {Step::Complete, "bgm03"}}) {
        SuperGameMaster::SetTutorialStep(step);
        SuperGameMaster::SaveData();
        game.Restart();
        EXPECT_EQ(game.host.speaker.music, music);
    }
}

}  // namespace

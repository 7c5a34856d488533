/*
 * Takes the game master through launches, restarts and moves of the clock, and checks what each
 * load makes of the save, the time away and the files it finds. Most tests change the record, let
 * time pass and load again, then read the master's static state. The tests of unreadable files
 * halt the load at its question and answer it. The last ones run the scenes and add a second
 * master.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "data/master/Define.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "services/Analytics.h"
#include "support/ReadBack.h"
#include "support/TestGame.h"

using testing::HasSubstr;
using Master = SuperGameMaster;

namespace {

constexpr int Hour = 3600, Day = 24 * Hour;

class Loading : public testing::Test, public TestGame {
protected:
    // The scenes are stand-ins, which hold only what the game master looks for.
    Loading() : TestGame({.overlays = {"fixtures/bare-scenes"}}) {}

    // A file that does not exist reads as an empty text.
    std::string ReadText(const std::string& path) const {
        return std::string(AsText(ReadBack(path, host.files).value_or(Bytes())));
    }

    bool Reaches(std::string_view scene) {
        return RunUntil([&] { return world.SceneName() == scene; });
    }

    // The values that the loading bar shows, in the order shown.
    std::vector<float> ProgressOfALaunch() {
        // Only changes are noted, so no value stands twice in a row, and of several changes within
        // one frame only the last is seen. The limit of 3600 frames ends a load that hangs.
        Launch();
        std::vector<float> shown{Master::LoadingProgress};
        for (int frame = 0; Master::nowLoading && frame < 3600; ++frame) {
            Step();
            if (Master::LoadingProgress != shown.back()) shown.push_back(Master::LoadingProgress);
        }
        return shown;
    }

    // By default both the save and its backup are spoilt. The load then waits at its question, so
    // it is still running after a hundred steps. A failed assertion here leaves only this helper,
    // and the calling test goes on.
    void LaunchWithUnreadableFiles(const std::vector<std::string>& names = {"Pondtrail.sav",
                                                                            "Pondtrail.sav.back"}) {
        for (const std::string& name : names) folder.Write(name, "torn");
        Launch();
        Step(100);
        ASSERT_TRUE(Master::nowLoading && Master::notices.QuestionOpen());
    }
};

TEST_F(Loading, TheSpanRunsFromLoadToLoadUpToThirtyDays) {
    EXPECT_EQ(Master::LastTime_SpanSec(), 0);
    host.clock.Move(Hour);
    Master::SaveData();
    Restart();
    // Loading itself takes some frames, hence the tolerance.
    EXPECT_NEAR(Master::LastTime_SpanSec(), Hour, 2);
    // Forty days are cut to thirty, which is 2,592,000 seconds.
    Away(40 * Day);
    EXPECT_EQ(Master::LastTime_SpanSec(), 30 * Day);
}

TEST_F(Loading, CloverRegrowsOverTheSpanOnceTheTutorialIsOver) {
    // One leaf that is due within the span, one that is not, and one whose time is already
    // negative.
    Record().CloverList = {{.timeSpanSec = 100}, {.timeSpanSec = 5000}, {.timeSpanSec = -5}};
    Away(Day);
    EXPECT_EQ(Record().CloverList[0].timeSpanSec, 100);

    SkipTutorial();
    Master::SaveData();
    // Set from the master's own time, so that the span is exactly 100 seconds. The first leaf
    // comes to 0 and has regrown, which is stored as -1 with the new flag. The second goes from
    // 5000 to 4900, and the negative one is left alone.
    host.clock.Set(Master::deviceTime.AddSeconds(100));
    Restart();
    EXPECT_THAT(
        Record().CloverList,
        testing::ElementsAre(CloverDataFormat{.timeSpanSec = -1, .newFlag = true},
                             CloverDataFormat{.timeSpanSec = 4900}, CloverDataFormat{.timeSpanSec = -5}));
}

TEST_F(Loading, AClockThatWentBackStopsTimeUntilItHasCaughtUp) {
    SkipTutorial();
    const DateTime saved = Master::deviceTime;
    const int rest = Record().restTime;
    Away(-Day);
    EXPECT_TRUE(Master::timeError);
    EXPECT_THAT(Master::timeErrorString, HasSubstr("2024/5/15 12:00"));
    // The earlier clock must not replace the stored time, or the lost day could be gained a second
    // time.
    EXPECT_EQ(Master::Get_LoadDeviceTime(), saved);
    EXPECT_EQ(Record().restTime, rest);

    // The clock is now 60 seconds past the stored time. The span is counted from there, so it is
    // 60 and not a day more.
    Away(Day + 60);
    EXPECT_FALSE(Master::timeError);
    EXPECT_NEAR(Master::LastTime_SpanSec(), 60, 3);
}

TEST_F(Loading, OnlyARadioRequestFeelsTheSpanBeforeTheTutorialsEndAndNothingWithTheClockBack) {
    Record().CloverList = {{.timeSpanSec = 1000}};
    Record().requestId = 0;
    Record().requestTimer = 5000;
    Away(Hour);
    EXPECT_EQ(Record().CloverList[0].timeSpanSec, 1000);
    // An hour takes 3600 from the timer and leaves 1400, while the clover above still waits for
    // its full 1000.
    EXPECT_NEAR(Record().requestTimer, 5000 - Hour, 2);

    SkipTutorial();
    const int left = Record().requestTimer;
    Away(-Day);
    ASSERT_TRUE(Master::timeError);
    EXPECT_EQ(Record().CloverList[0].timeSpanSec, 1000);
    EXPECT_EQ(Record().requestTimer, left);
}

TEST_F(Loading, TheBarRisesStepByStepAndLeapsOverTheSpanWhileTheTutorialRuns) {
    const std::vector<float> everyStep{2, 5, 10, 30, 40, 42, 45, 50, 55, 60, 90, 97, 98, 99, 100};
    // While the tutorial runs, 50 and 90 are shown but 55 never is.
    EXPECT_THAT(ProgressOfALaunch(),
                testing::AllOf(testing::IsSupersetOf({50.f, 90.f}), testing::Not(testing::Contains(55.f))));
    SkipTutorial();
    Master::SaveData();
    const std::vector<float> shown = ProgressOfALaunch();
    // The next check needs sorted values to work at all. It allows further values between the
    // listed steps.
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    EXPECT_TRUE(std::ranges::includes(shown, everyStep)) << testing::PrintToString(shown);
}

TEST_F(Loading, TheStocksAreReportedAtTheFirstLoadOfADay) {
    Master::getCloverPoint(321);
    Away(Hour);
    // No report is due within the same day. A missing file reads as empty too, so this also holds
    // if none was written.
    EXPECT_EQ(ReadText(Analytics::FilePath()), "");
    // The same day of another month.
    Away(31 * Day);
    EXPECT_THAT(ReadText(Analytics::FilePath()), HasSubstr("\"クローバー\":321"));
}

TEST_F(Loading, AReportFileFarTooLongToBeTheGamesIsStartedAnew) {
    Master::getCloverPoint(321);
    // A sparse file of 100 GiB, which takes up hardly any disk. The cast is needed because 100 <<
    // 30 does not fit into an int.
    folder.Sparse("analytics.jsonl", std::uintmax_t(100) << 30);
    Away(31 * Day);
    const std::string log = ReadText(Analytics::FilePath());
    EXPECT_THAT(log, HasSubstr("\"クローバー\":321"));
    // The new report alone is short, so a small size shows that the old content is gone.
    EXPECT_LT(log.size(), 64u * 1024);
}

TEST_F(Loading, UnreadableFilesGiveWayToANewGameOnAYes) {
    LaunchWithUnreadableFiles();
    Master::notices.Answer(true);
    FinishLoading();
    EXPECT_EQ(ReadText(Define::SaveName_Binary()).size(), 378u);
    // Both spoilt files are set aside under new names and not deleted.
    EXPECT_THAT(host.files.List(folder.Path()), testing::Contains(HasSubstr(".kept-")).Times(2));
}

TEST_F(Loading, TheQuestionSaysWhichFilesThereAreAndKeepsThem) {
    using enum Lang::TextDB;
    // Each case pairs the files that are present with the text that the question must then have.
    const std::tuple<std::vector<std::string>, Lang::TextDB> cases[] = {
        {{"Pondtrail.sav", "Pondtrail.sav.back"}, Save_Unreadable},
        {{"Pondtrail.sav"}, Save_UnreadableNoBackup},
        {{"Pondtrail.sav.back"}, Save_BackupUnreadableNoSave},
    };
    for (const auto& [names, text] : cases) {
        SCOPED_TRACE(EnumName(text));
        // The folder is emptied for each case, since files kept from the one before would be
        // counted as well.
        for (const auto& file : std::filesystem::directory_iterator(folder.Path()))
            std::filesystem::remove_all(file);
        LaunchWithUnreadableFiles(names);
        EXPECT_EQ(Master::notices.Front()->text, text);
        Master::notices.Answer(true);
        FinishLoading();
        EXPECT_THAT(host.files.List(folder.Path()),
                    testing::Contains(HasSubstr(".kept-")).Times(names.size()));
    }
}

TEST_F(Loading, UnreadableFilesStayUntouchedOnANo) {
    LaunchWithUnreadableFiles();
    Master::notices.Answer(false);
    Step(100);
    EXPECT_TRUE(host.application.quitAsked);
    // After a no the master refuses to save, so quitting cannot write over the files.
    EXPECT_FALSE(Master::SaveData());
    EXPECT_EQ(ReadText(Define::SaveName_Binary()), "torn");
}

TEST_F(Loading, AnOldSavesWaitingPostcardArrivesWhateverTheTablesHold) {
    folder.Write("GameData.sav", ReadText("fixtures/GameData.sav"));
    Restart();
    // The stored picture is decoded apart from the game and compared with the texture at one
    // pixel.
    const auto stored = Bitmap::DecodePng(Master::GetPictureByte(true, 0).value());
    EXPECT_EQ(Master::GetTmpPicture(0).texture->Pixels()->At(250, 175), stored.value().At(250, 175));

    EXPECT_TRUE(Master::DeleteTmpPicture(0));
    // The postcard is gone after the first call, so there is nothing left to delete.
    EXPECT_FALSE(Master::DeleteTmpPicture(0));
}

TEST_F(Loading, TheBackgroundsFollowTheSeasonOnlyAfterTheTutorial) {
    // Away takes seconds, so the date is turned into its distance from the clock's present time.
    Away(DateTime(2025, 1, 10).SecondsSince(host.clock.Now()));
    EXPECT_EQ(Master::GetBackGroundSprite_MainOut(), assets.FindSprite("Back/haikei_niwa"));
    SkipTutorial();
    // One second is enough, as only a new load is wanted, now with the tutorial over.
    Away(1);
    EXPECT_EQ(Master::GetBackGroundSprite_MainOut(), assets.FindSprite("Back/haikei_winter_niwa"));
}

TEST_F(Loading, TheCanvasFollowsTheScreensShapeWithinLimits) {
    // The base is 640 by 960. A taller screen keeps the width: 1920 * 640 / 1080 gives 1137.8,
    // while 2400 would give 1422 and is held at 1138. A wider one keeps the height: 1536 * 960 /
    // 2048 gives 720, while 2048 by 1536 would give 1280 and is held at 768.
    const std::pair<Size, Vec2> cases[] = {{{640, 960}, {640, 960}},
                                           {{1080, 1920}, {640, 1137.8f}},
                                           {{1080, 2400}, {640, 1138}},
                                           {{1536, 2048}, {720, 960}},
                                           {{2048, 1536}, {768, 960}}};
    for (const auto& [screen, canvas] : cases) {
        host.screen.size = screen;
        Master::Set_UICanvasSize();
        EXPECT_NEAR(Master::Get_UICanvasSize().x, canvas.x, 0.05);
        EXPECT_NEAR(Master::Get_UICanvasSize().y, canvas.y, 0.05);
    }
}

TEST_F(Loading, ScenesAreEnteredLeftAndReloaded) {
    master->SetEnabled(true);
    ASSERT_TRUE(Reaches("MainOut"));
    Master::setNextScene(Scenes::_Prev);
    // Straight after the launch _Prev resolves to MainOut itself. Once the shop has been entered,
    // it leads back from there.
    EXPECT_EQ(Master::NextScene, Scenes::MainOut);
    Step();
    Master::setNextScene(Scenes::Shop);
    ASSERT_TRUE(Reaches("Shop"));
    Master::setNextScene(Scenes::_Prev);
    ASSERT_TRUE(Reaches("MainOut"));

    Master::getCloverPoint(5);
    RunSeconds(3);
    // A reload passes through InitScene and loads anew. The clover has to survive it, while the
    // game's timer starts again from zero.
    Master::setNextScene(Scenes::_Reload);
    ASSERT_TRUE(Reaches("InitScene"));
    Step(3);
    EXPECT_EQ(world.FindByName("VersionText")->Get<Label>().text, "Ver.1.8.9");
    EXPECT_EQ(world.FindByName("UIRectPanel")->Ui().Extent(), Master::Get_UICanvasSize());
    EXPECT_GT(world.FindByName("LoadingSlider")->Get<Slider>().value, 0);

    ASSERT_TRUE(Reaches("MainOut"));
    EXPECT_EQ(Master::CloverPointStock(), 5);
    EXPECT_LT(Master::GameTimer, 1);
}

TEST_F(Loading, ASecondMasterDestroysItselfAndChangesNothing) {
    Master::getCloverPoint(5);
    // The Ref turns false once its object is destroyed, which the step below gives time for.
    const Ref<Master> second = &SceneObject::Create("Second").Add<Master>();
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(Master::Get(), master.Get());
    EXPECT_EQ(Master::CloverPointStock(), 5);
}

}  // namespace

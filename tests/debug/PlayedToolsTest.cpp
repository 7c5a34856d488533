/*
 * Plays the debug scenes as a user would, through scripts that press, type, tap and wait for text.
 * A test first prepares what the scene will show, such as a save, a support code or a local
 * server's answers, then opens the scene and runs its script. Two tests also build widgets in code
 * and check their positions or clicks.
 */
#include "data/master/Define.h"
#include "debug/immediate/ImmediateGui.h"
#include "debug/scenes/TestUiListScene.h"
#include "platform/storage/Files.h"
#include "screens/PlayedTest.h"
#include "services/support/SupportUtil.h"
#include "support/LoopbackServer.h"
#include "support/ReadBack.h"

using namespace LocalApplication;

namespace {

class PlayedTools : public PlayedTest {
protected:
    // As a new start with --scene would, with the same data folder.
    void OpenScene(const std::string& name) {
        // The old master object goes before the load, so the new scene does not start beside it.
        SuperGameMaster::Get()->Object().Destroy();
        World::Get().LoadScene(name);
        Play("wait 0.2");
    }
};

TEST_F(PlayedTools, TheSaveSceneShowsTheFileAndNeverWritesIt) {
    Play("give clover 321");
    OpenScene("TestSaveData");
    const auto before = ReadBack(Define::SaveName_Binary());
    Play(R"(expect text "CloverPoint": 321,
            press InitData
            expect text "CloverPoint": 0,
            press Save
            press Load
            expect text "frogName": "Moss")");
    // Save was pressed while the points showed 0, so a write would have changed these bytes.
    EXPECT_EQ(ReadBack(Define::SaveName_Binary()), before);
}

TEST_F(PlayedTools, TheSupportCodeSceneDecodesTheCodeItShows) {
    // Both are read before OpenScene destroys the master object.
    const std::string code = SupportUtil::OwnCode(), uid = SupportUtil::sidToUid(Record().supportID);
    OpenScene("TestLocalVorozCode");
    // The script waits until the id has gone from the screen; otherwise the last line could match
    // the text from before Convert.
    Play(fmt::format(R"(expect text xid:{0}
                        press InitData
                        until no text {1}
                        tap 320 570
                        type {0}
                        press Convert
                        expect text {1})",
                     code, uid));
}

TEST_F(PlayedTools, TheRemoteSettingsSceneShowsWhatTheServersAnswer) {
    LoopbackServer server;
    server.Reply("/get_time.php", "2025-06-21 08:30:00");
    server.Reply("/settings", R"({"TestBool": true, "PROMO_ID_0": 100000})");
    // The addresses are set before the scene opens, since the script awaits the server time
    // without pressing anything.
    Play(fmt::format("settings {{remoteSettings: '{}', hosts: {{time: '{}'}}}}", server.Url("/settings"),
                     server.Url()));
    OpenScene("TestRemoteSettings");
    Play(R"(until text サーバー時刻:2025/06/21 08:30:00
            press RemoteSettins更新
            until text serverResponse:200
            expect text settingsChanged:True
            expect text キー総数:2
            expect text PROMO_ID_0:100000
            expect text PROMO_ID_1:ERROR)");

    // A failed update keeps the values of the last good answer, so PROMO_ID_0 still reads 100000.
    server.Reply("/settings", "", 503);
    Play(R"(press RemoteSettins更新
            until text serverResponse:503
            expect text wasUpdatedFromServer:False
            expect text PROMO_ID_0:100000)");
}

TEST_F(PlayedTools, AButtonDrawnInAScrollRegionIsReachedByScrolling) {
    OpenScene("TestSkelton");
    ImGuiScrollView region;
    // The region starts at y 300 and shows 200 of 1000. The button at 900 would lie at 1200, out
    // of sight; scrolled to the end, 1000 - 200 = 800, it starts at 400, under the tap at 410.
    region.InitVertical(0, 300, 300, 200, 1000);
    int clicks = 0;
    SceneObject& host = SceneObject::Create("Region");
    ImGuiUtil::AddImmediateGuiAsObservable(host).Subscribe([&](Tick) {
        region.Begin();
        LinearLayoutDrawer::Create(0, 900).Button(100, "Go", [&clicks] { ++clicks; });
        region.End();
    });

    Play("tap 50 410");
    EXPECT_EQ(clicks, 0);
    Play("wheel 50 410 -20\ntap 50 410");
    EXPECT_EQ(region.Position, Vec2(0, 800));
    EXPECT_EQ(clicks, 1);
    // The subscription holds references to region and clicks, so its host must go before these
    // locals do.
    host.Destroy();
}

TEST_F(PlayedTools, TheListSceneLaysCellsOutByHandAndShowsItsStatus) {
    OpenScene("TestUiListScene");
    SceneObject& sample = *TestUiListScene::CreateSample();
    const UiRect& rect =
        TestUiListScene::Create(*sample.Parent(), 5, sample, {100, 40}, {10, 4}, {.left = 3, .top = 7}, 3)
            .Ui();
    // Cell 5 in rows of 3 is column 2, row 1. Each step is size plus gap, 110 and 44; half a cell
    // and the margin are added, giving (273, -71).
    EXPECT_EQ(rect.anchoredPosition, Vec2(2 * 110 + 50 + 3, -(44 + 20 + 7)));

    TestUiListScene::ShowStatus();
    Play("expect text " + folder.Path() + "\ntap 40 1000\nuntil no visible Close");
}

}  // namespace

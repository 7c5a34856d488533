#include "data/master/Define.h"
#include "platform/storage/Files.h"
#include "screens/PlayedTest.h"
#include "services/support/SupportUtil.h"

namespace {

class PlayedTools : public PlayedTest {
protected:
    // As a new start with --scene would, with the same data folder.
    void OpenScene(const std::string& name) {
        SuperGameMaster::Get()->Object().Destroy();
        World::Get().LoadScene(name);
        Play("wait 0.2");
    }
};

TEST_F(PlayedTools, TheSaveSceneShowsTheFileAndNeverWritesIt) {
    Play("give clover 321");
    OpenScene("TestSaveData");
    const auto before = Files::Get().Read(Define::SaveName_Binary());
    Play(R"(expect text "CloverPoint": 321,
            press InitData
            expect text "CloverPoint": 0,
            press Save
            press Load
            expect text "frogName": "Moss")");
    EXPECT_EQ(Files::Get().Read(Define::SaveName_Binary()), before);
}

TEST_F(PlayedTools, TheSupportCodeSceneDecodesTheCodeItShows) {
    const std::string code = SupportUtil::OwnCode(), uid = SupportUtil::sidToUid(Record().supportID);
    OpenScene("TestLocalVorozCode");
    Play(fmt::format(R"(expect text xid:{0}
                        press InitData
                        until no text {1}
                        tap 320 570
                        type {0}
                        press Convert
                        expect text {1})",
                     code, uid));
}

}  // namespace

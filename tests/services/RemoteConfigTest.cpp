/*
 * The tests serve a configuration from a loopback server, make the game load again, and look at
 * the status, address and picture that its remote configuration then holds. The settings point the
 * configuration and the notice host at the same server, so its replies and its request log cover
 * both.
 */
#include <gtest/gtest.h>

#include "services/RemoteConfigManager.h"
#include "support/LoopbackServer.h"
#include "support/TestGame.h"

namespace {

using Status = RemoteConfigManager::Status;

struct RemoteConfigTest : testing::Test {
    // The reference stays good over several loads, as Away reloads the same game master instead of
    // launching another.
    const RemoteConfigManager& Load(const std::string& config) {
        server.Reply("/config", config);
        game.Away(1);
        return *SuperGameMaster::remoteConfig;
    }

    static std::string Png() { return std::string(AsText(Bitmap({4, 3}, Bitmap::Format::Rgb).EncodePng())); }

    // Declared before the game, whose settings text needs the server's port.
    LoopbackServer server;
    TestGame game{{.settings = "{remoteConfig: '" + server.Url("/config") + "', hosts: {notice: '" +
                               server.Url() + "'}}"}};
};

TEST_F(RemoteConfigTest, ANoticeArrivesAndOutlivesLaterFailures) {
    server.Reply("/icon/fair.png", Png());
    const auto& notice = Load(R"({"noticePic": "fair", "noticeURL": "https://example.org/fair"})");
    EXPECT_EQ(notice.GetRemoteConfigStatus(), Status::Success);

    // The first is JSON cut short, the second is valid JSON but no object. Both must fail and
    // leave the address of the good load standing.
    for (const char* garbage : {"{", "[1]"}) {
        EXPECT_EQ(Load(garbage).GetRemoteConfigStatus(), Status::Failed);
        EXPECT_EQ(notice.noticeURL, "https://example.org/fair");
    }
    server.Reply("/icon/torn.png", "no picture");
    // An address that is no string empties the old one, while a picture that cannot be decoded
    // leaves the earlier 4 by 3 texture in place.
    EXPECT_EQ(Load(R"({"noticePic": "torn", "noticeURL": 7})").noticeURL, "");
    EXPECT_EQ(notice.noticeTexture.NativeSize(), Vec2(4, 3));
}

TEST_F(RemoteConfigTest, TheConfigurationSteersNeitherThePathNorTheDesktop) {
    const auto& notice = Load(R"({"noticePic": "../a b?c", "noticeURL": "file:///etc/passwd"})");
    // The slash, the space and the question mark are escaped, so the name stays one path segment
    // under /icon/ and starts no query.
    EXPECT_EQ(server.Requests().back().target, "/icon/..%2Fa%20b%3Fc.png");
    EXPECT_EQ(notice.noticeURL, "");
}

// Away throws when the loading takes more than 60 seconds of frames, so reaching the checks at all
// shows that an unanswered request is given up.
TEST_F(RemoteConfigTest, ASilentServerDoesNotHoldTheLoading) {
    server.KeepSilent("/icon/fair.png");
    EXPECT_FALSE(Load(R"({"noticePic": "fair"})").noticeTexture);

    // Load would set a reply for this path and so end the silence, which is why Away is called
    // directly.
    server.KeepSilent("/config");
    game.Away(1);
    EXPECT_EQ(SuperGameMaster::remoteConfig->GetRemoteConfigStatus(), Status::Failed);
}

}  // namespace

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "foundation/files/AppPath.h"
#include "platform/device/ShareSheet.h"
#include "scenes/masters/UIMaster.h"
#include "services/web/SocialSender.h"
#include "services/web/WebViewPanel.h"
#include "support/FailingFiles.h"
#include "support/LoopbackServer.h"
#include "support/PlayedGame.h"
#include "support/ReadBack.h"

namespace {

TEST(WebViewPanel, ThePageKeepsToTheMiddleOfTheScreen) {
    EXPECT_EQ(WebViewPanel::PageMargins({1080, 2160}), (Margins{0, 237, 0, 119}));
    EXPECT_EQ(WebViewPanel::PageMargins({1536, 2048}), (Margins{0, 149, 0, 0}));
    EXPECT_EQ(WebViewPanel::PageMargins({1000, 960}), (Margins{116, 70, 116, 0}));
}

using WebPage = PlayedGame;

TEST_F(WebPage, ComesFromAServerOrSaysWhyNot) {
    LoopbackServer server(LoopbackServer::Scheme::Https);
    Play(fmt::format("settings {{pages: {{legal: '{}'}}, network: {{trustedCertificate: '{}'}}}}",
                     server.Url("/legal"), server.CertificateFile()));
    Play(R"(skip-tutorial
            press IAPPanel.OpenIAPPanel
            press IAPPanel.PushUserPolicy
            until text could not be loaded
            back)");
    server.Reply("/legal", "<title>Small print</title><p>Frogs &amp; &lt;b&gt;toads</p>");
    Play(R"(press IAPPanel.PushUserPolicy
            until text Frogs & <b>toads
            expect text Small print
            expect no text could not be loaded
            press WebViewPanel.ClosePanel
            network off
            press IAPPanel.PushUserPolicy
            until text Couldn't reach the internet
            press ConfilmPanel.ScreenButton
            expect control IAPPanel.PushCloseButton)");
}

class Sharing : public PlayedGame {
protected:
    SocialSender& Share() {
        if (!inTheGarden) Play("skip-tutorial");
        inTheGarden = true;
        UIMaster* ui = World::Get().Live<UIMaster>().at(0);
        auto& sender = ui->Object().Add<SocialSender>();
        sender.StartRoutine(sender.SendSocial("Hello", "", Bitmap({500, 350}, Bitmap::Format::Rgb), ui));
        return sender;
    }

    FailingFiles disk;
    bool inTheGarden = false;
};

TEST_F(Sharing, HandsOverAFileAndDeletesItLater) {
    const SocialSender& sender = Share();
    Play("expect no control IAPPanel.OpenIAPPanel\nuntil shared Hello\nexpect control IAPPanel.OpenIAPPanel");
    const std::string path = player.host.shareSheet.shared.at(0).picturePath;
    EXPECT_EQ(Bitmap::MeasurePng(ReadBack(path, disk).value()), Size(500, 350));
    sender.DeleteTmpImage();
    EXPECT_FALSE(disk.Exists(path));
}

// What the share sheet could not read at the picture's name, a folder, which would stop every share, or a
// file longer than any picture, is kept under another name.
TEST_F(Sharing, WhatCannotBeSharedAtThePicturesNameIsSetAside) {
    namespace fs = std::filesystem;
    const fs::path path = LocalApplication::AppPath::GetDataPath(SocialSender::pngFileName);
    const std::function<bool(const fs::path&)> planted[] = {
        [](const fs::path& at) { return fs::create_directories(at / "theirs"); },
        [](const fs::path& at) {
            fs::remove(at);
            std::ofstream(at).put('x');
            fs::resize_file(at, ShareSheet::MostPictureBytes + 1);
            return true;
        },
    };
    for (const auto& plant : planted) {
        ASSERT_TRUE(plant(path));
        player.host.shareSheet.shared.clear();
        auto& sender = Share();
        Play("until shared Hello");
        EXPECT_EQ(Bitmap::MeasurePng(ReadBack(path, disk).value()), Size(500, 350));
        sender.DeleteTmpImage();
    }
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(path.parent_path()))
        if (fs::exists(entry.path() / "theirs") ||
            (fs::is_regular_file(entry.path()) &&
             fs::file_size(entry.path()) == ShareSheet::MostPictureBytes + 1))
            kept.push_back(entry.path().filename());
    EXPECT_THAT(kept, testing::UnorderedElementsAre(testing::StartsWith("pondtrail.png.kept-"),
                                                    testing::StartsWith("pondtrail.png.kept-")));
}

TEST_F(Sharing, SaysSoWhenThePictureCannotBeWritten) {
    disk.FailWritesOf(SocialSender::pngFileName);
    Share();
    Play(
        "until text could not be shared\npress ConfilmPanel.ScreenButton\nexpect control "
        "IAPPanel.OpenIAPPanel");
    EXPECT_TRUE(player.host.shareSheet.shared.empty());
}

}  // namespace

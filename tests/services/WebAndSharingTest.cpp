/*
 * Covers the web page panel and the sharing of a picture, mostly through play-script lines run on
 * the whole game. The page comes from an HTTPS loopback server. The sharing tests start the
 * sender's coroutine themselves, then look at what reached the headless share sheet and at the
 * picture file on the disk.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "foundation/files/AppPath.h"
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
    // The one screen here that is wider than it is high is also the one with margins at the sides:
    // 1000 - 2 * 116 leaves 768 pixels for the page.
    EXPECT_EQ(WebViewPanel::PageMargins({1000, 960}), (Margins{116, 70, 116, 0}));
}

using WebPage = PlayedGame;

TEST_F(WebPage, ComesFromAServerOrSaysWhyNot) {
    LoopbackServer server(LoopbackServer::Scheme::Https);
    Play(fmt::format("settings {{pages: {{legal: '{}'}}, network: {{trustedCertificate: '{}'}}}}",
                     server.Url("/legal"), server.CertificateFile()));
    // No reply is set for /legal yet, so the server answers 404 and the panel has to say that the
    // text could not be loaded.
    Play(R"(skip-tutorial
            press IAPPanel.OpenIAPPanel
            press IAPPanel.PushUserPolicy
            until text could not be loaded
            back)");
    // The entities must be decoded once and after the tags are dealt with: &lt;b&gt; shows as the
    // characters <b> and does not turn into markup.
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
    // Returns while the coroutine may still be running, so a test has to wait with an "until" line
    // before it looks at the outcome.
    SocialSender& Share() {
        Play("skip-tutorial");
        UIMaster* ui = World::Get().Live<UIMaster>().at(0);
        auto& sender = ui->Object().Add<SocialSender>();
        sender.StartRoutine(sender.SendSocial("Hello", "", Bitmap({500, 350}, Bitmap::Format::Rgb), ui));
        return sender;
    }

    // As a member of the derived class it is made after the player and destroyed before it, so the
    // game starts and ends on its ordinary files.
    FailingFiles disk;
};

TEST_F(Sharing, HandsOverAFileAndDeletesItLater) {
    const SocialSender& sender = Share();
    // The first check runs before any waiting: the button must be out of reach while the share is
    // under way, and back once it is done.
    Play("expect no control IAPPanel.OpenIAPPanel\nuntil shared Hello\nexpect control IAPPanel.OpenIAPPanel");
    const std::string path = player.host.shareSheet.shared.at(0).picturePath;
    EXPECT_EQ(Bitmap::MeasurePng(ReadBack(path, disk).value()), Size(500, 350));
    // The file is still readable after the share sheet was given its path; its removal is a step
    // of its own.
    sender.DeleteTmpImage();
    EXPECT_FALSE(disk.Exists(path));
}

// What the share sheet could not read at the picture's name, which would stop every share, is kept under
// another name, as it was: a folder, or a file longer than any picture.
class SharingBesideAPlant : public Sharing, public testing::WithParamInterface<bool> {};

TEST_P(SharingBesideAPlant, WhatStandsAtThePicturesNameIsSetAside) {
    namespace fs = std::filesystem;
    const fs::path path = LocalApplication::AppPath::GetDataPath(SocialSender::pngFileName);
    // True plants a folder with another inside it, false a sparse file of 100 GiB, a hundred times
    // the bound of ReadBack. The file is made by its bare name, so this relies on the picture's
    // path lying directly in the player's data folder.
    const bool plantFolder = GetParam();
    if (plantFolder)
        fs::create_directories(path / "theirs");
    else
        folder.Sparse(path.filename(), std::uintmax_t(100) << 30);
    Share();
    Play("until shared Hello");
    EXPECT_EQ(Bitmap::MeasurePng(ReadBack(path, disk).value()), Size(500, 350));
    std::vector<std::string> kept;
    // What was planted is known by its content or its length, not by its name. The new picture
    // matches neither, so exactly one entry must be found, under the new name.
    for (const auto& entry : fs::directory_iterator(path.parent_path()))
        if (plantFolder ? fs::exists(entry.path() / "theirs")
                        : entry.is_regular_file() && entry.file_size() == std::uintmax_t(100) << 30)
            kept.push_back(entry.path().filename());
    EXPECT_THAT(kept, testing::ElementsAre(testing::StartsWith("pondtrail.png.kept-")));
}

INSTANTIATE_TEST_SUITE_P(FolderOrVastFile, SharingBesideAPlant, testing::Bool());

TEST_F(Sharing, SaysSoWhenThePictureCannotBeWritten) {
    // Goes by the end of the path, so the game's writes to files of other names still succeed.
    disk.FailWritesOf(SocialSender::pngFileName);
    Share();
    Play(
        "until text could not be shared\npress ConfilmPanel.ScreenButton\nexpect control "
        "IAPPanel.OpenIAPPanel");
    EXPECT_TRUE(player.host.shareSheet.shared.empty());
}

}  // namespace

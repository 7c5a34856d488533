#include "platform/desktop/DesktopServices.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "support/TestWorld.h"

namespace {

// The user's home, with their list of folders, is the test's folder, and no program is found to open a copy.
class DesktopSharing : public testing::Test, public TestWorld {
protected:
    DesktopSharing()
        : home("HOME", folder.Path()),
          config("XDG_CONFIG_HOME", folder.Path() + "/config"),
          programs("PATH", folder.Path() + "/no-programs") {}

    std::vector<std::string> Copies(const std::string& in) const {
        return host.files.List(folder.Path() + "/" + in);
    }

    struct Variable {
        Variable(const char* name, const std::string& value) : name(name) {
            if (const char* old = std::getenv(name)) before = old;
            setenv(name, value.c_str(), 1);
        }
        ~Variable() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }

        const char* name;
        std::optional<std::string> before;
    };

    Variable home, config, programs;
    DesktopShareSheet sheet{
        {.name = "Frog Trials", .identifier = "org.example.FrogTrials", .fileName = "frog"}};
};

// Neither is read whole: a picture far longer than one is not passed on, and a list of folders far longer
// than the desktop writes names none.
TEST_F(DesktopSharing, LooksAtNoFileFurtherThanOneOfItsKindReaches) {
    const std::string picture = folder.Write("share.png", "a picture");
    folder.Write("config/user-dirs.dirs", "# the desktop's folders\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    ASSERT_TRUE(sheet.Share("", picture));
    EXPECT_THAT(Copies("Bilder"), testing::ElementsAre(testing::StartsWith("frog-")));

    EXPECT_FALSE(sheet.Share("", folder.Sparse("vast.png", std::uintmax_t(100) << 30)));
    EXPECT_THAT(Copies("Bilder"), testing::SizeIs(1));

    folder.Sparse("config/user-dirs.dirs", std::uintmax_t(100) << 30);
    ASSERT_TRUE(sheet.Share("", picture));
    EXPECT_THAT(Copies("Pictures"), testing::SizeIs(1));
}

}  // namespace

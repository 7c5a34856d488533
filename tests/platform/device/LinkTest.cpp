/*
 * Hands the host ten links of different kinds and checks for each whether it agrees to open it.
 */
#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace {

TEST(Links, OnlyTheWebMailAndOurOwnFilesAreOpened) {
    TestWorld test;
    const std::string data = test.folder.Path();
    // Both refused picture paths begin with the data folder's own text, so comparing prefixes
    // alone would accept them.
    const std::pair<std::string, bool> cases[] = {
        {"https://example.org/faq", true}, {"HTTP://example.org", true},
        {"mailto:help@example.org", true}, {data + "/pondtrail.png", true},
        {data + "/../other.png", false},   {data + "-other/a.png", false},
        {"file:///etc/passwd", false},     {"--help", false},
        {"https://a\nb", false},           {"", false},
    };
    for (const auto& [link, opened] : cases) EXPECT_EQ(test.host.application.OpenLink(link), opened) << link;
}

}  // namespace

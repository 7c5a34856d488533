#include <gmock/gmock.h>

#include "platform/assets/Yaml.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

// Lines whose aliases each name the line before nine times: 9 to the power of `depth` values.
std::string AliasesNestedDeep(int depth) {
    std::string text = "l0: &l0 [a, a, a, a, a, a, a, a, a]\n";
    for (int line = 1; line < depth; ++line) {
        const std::string before = fmt::format("*l{}", line - 1);
        text += fmt::format("l{0}: &l{0} [{1}, {1}, {1}, {1}, {1}, {1}, {1}, {1}, {1}]\n", line, before);
    }
    return text;
}

TEST(Yaml, AnAliasRepeatsWhatItNames) {
    const Yaml shared = Yaml::Parse("a: &words {size: 26, bold: true}\nb: *words\n", "shared.yaml");
    EXPECT_EQ(shared["b"]["size"].Text(), "26");
    EXPECT_EQ(shared["b"]["bold"].Text(), "true");
}

TEST(Yaml, AliasesThatStandForTooMuchStopTheFileInOneLine) {
    // Half a million values, which would take some 60 MB.
    EXPECT_THAT([] { Yaml::Parse(AliasesNestedDeep(6), "settings.yaml"); },
                ThrowsMessage<ContentError>(AllOf(StartsWith("settings.yaml: "), HasSubstr("aliases"),
                                                  testing::Not(HasSubstr("\n")))));
    EXPECT_NO_THROW(Yaml::Parse(AliasesNestedDeep(4), "settings.yaml"));
}

TEST(Yaml, AFileWithoutAliasesIsNeverTooMuch) {
    // As many values for its length as a file can hold.
    std::string dense = "[";
    for (int item = 0; item < 200'000; ++item) dense += "0,";
    dense += "0]";
    EXPECT_EQ(Yaml::Parse(dense, "dense.yaml").Items().size(), 200'001u);
}

}  // namespace

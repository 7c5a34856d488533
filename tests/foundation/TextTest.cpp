/*
 * Checks the formatter, the helpers that cut, pad and split text, the functions that build
 * strings, and the log with its filter. Text is measured in characters except where a limit in
 * bytes is asked for. The log's filter and the Journal's listener are global, so the log test
 * restores both before it ends.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "foundation/log/Log.h"
#include "foundation/text/ByteCut.h"
#include "foundation/text/StringBuilderExtensions.h"

using namespace LocalApplication;
using StringExtensions::Fmt;
using testing::ElementsAre;

TEST(Text, PlaceholdersTakeAWidthAndAFormat) {
    EXPECT_EQ(Fmt("{1}-{0}-{1} {{0}}", "a", 2), "2-a-2 {0}");
    // The width counts characters, so two characters of three bytes each get two spaces. A
    // negative width pads on the right, and one that is too small cuts nothing.
    EXPECT_EQ(Fmt("[{0,-4}][{0, 4}][{0,1}]", "みつ"), "[みつ  ][  みつ][みつ]");
    EXPECT_EQ(Fmt("{0:D3} {0:F1} {1:X4} {2:N0} {3,6:00.0}", -7, 255, 1234567, 3.14),
              "-007 -7.0 00FF 1,234,567   03.1");
    EXPECT_EQ(Fmt("{0:N2} {1:N0} {2:N1}", -1234.5, 999, -100000), "-1,234.50 999 -100,000.0");
    // In turn: no such argument, no closing brace, no index, a width that is no number, an unknown
    // format and a negative index.
    for (const char* malformed : {"{1}", "{0", "{}", "{0,x}", "{0:Q}", "{-1}"})
        EXPECT_THROW(Fmt(malformed, 1), std::invalid_argument) << malformed;
}

TEST(Text, IsCutByCharacters) {
    EXPECT_EQ(Util::TruncateLongString("かえるの旅", 3), "かえる");
    EXPECT_EQ(Util::GetLast("かえるの旅", 2), "の旅");
    EXPECT_EQ(Util::GetLast("ab", 5), "ab");
    EXPECT_THROW(Util::GetLast("ab", -1), std::out_of_range);
    // The characters take 1, 3 and 4 bytes, so whole ones fit at 1, 4 and 8. Room for 7 leaves the
    // last one out instead of splitting it.
    for (const auto& [room, kept] : {std::pair{0, ""}, {3, "a"}, {4, "aか"}, {7, "aか"}, {8, "aか🐸"}})
        EXPECT_EQ(StringExtensions::CutToBytes("aか🐸", room), kept) << room;
    EXPECT_EQ(Util::Zfill(7, 3) + Util::Zfill(1234, 3), "0071234");
    EXPECT_EQ(Util::ByteArrayToHexString(Bytes{0x0a, 0xff}), "0aff");
    // \r\n is one line break, but \n\r is two.
    EXPECT_EQ(StringExtensions::NormalizeNewline("a\r\nb\rc\n\r", "|"), "a|b|c||");

    using Util::CsvCell;
    // Cells lose the blanks around them, the wide space included, and an empty last cell is kept.
    EXPECT_THAT(Util::ParseOdsCellCsv(" a ::　b\t:: ", "::").ToVector(),
                ElementsAre(CsvCell{0, "a"}, CsvCell{1, "b"}, CsvCell{2, ""}));
}

TEST(Text, IsBuiltAndSearched) {
    using namespace StringBuilderExtensions;
    std::string sb;
    pfn(sb, "{0}LLO", "HE");
    pn(sb, 42);
    pn(sb);
    EXPECT_EQ(sb, "HELLO\n42\n\n");
    EXPECT_EQ(IndexOf(sb, "lo", 0, true), 3);
    EXPECT_EQ(IndexOf(sb, "lo", 0, false), -1);
    EXPECT_EQ(IndexOf(sb, "LO", 4), -1);
    EXPECT_THROW(IndexOf(sb, ""), std::out_of_range);
    EXPECT_EQ(Substring(sb, 1, 3), "ELL");
    // The text has 10 characters, and 8 + 3 goes past its end.
    EXPECT_THROW(Substring(sb, 8, 3), std::out_of_range);
}

TEST(Log, LinesPassByPriorityAndTag) {
    std::string heard;
    Journal::SetListener([&](Journal::Level, std::string_view line) { heard += line; });
    const auto passing = [&] {
        Log::pf("{0}", "D");
        Log::p("S", 3, LogTag::Save);
        Log::p("N", 5, LogTag::Network);
        return std::exchange(heard, "");
    };

    EXPECT_EQ(passing(), "DSN");
    Log::filter->SetWhite({LogTag::Save, LogTag::Network});
    // A white list also holds back lines without a tag.
    EXPECT_EQ(passing(), "SN");
    Log::filter->SetBlack(LogTag::Save);
    // The black list takes the place of the white one, so the untagged line is back.
    EXPECT_EQ(passing(), "DN");
    Log::filter->priority = 4;
    EXPECT_EQ(passing(), "N");
    Log::filter.reset();
    // With no filter at all nothing passes, not everything.
    EXPECT_EQ(passing(), "");
    Log::SetDefault();
    EXPECT_EQ(passing(), "DSN");
    // The listener refers to the local heard and must not outlive it.
    Journal::SetListener({});
}

TEST(Log, JsonKeepsTheOrderOfFields) {
    // A plain nlohmann::json object sorts its keys and would put a first.
    EXPECT_EQ(Log::ToJson({{"b", 1}, {"a", 2}}), R"({"b":1,"a":2})");
    EXPECT_EQ(Log::ToJson({{"b", 1}}, 1), "{\n    \"b\": 1\n}");
}

/*
 * Turns HTML into a title and a flat list of headings, paragraphs and items, and checks that
 * broken, huge or deeply nested pages still give a bounded result.
 */
#include "platform/web/PageText.h"

#include <gtest/gtest.h>

namespace {

using enum PageText::Block::Kind;
using Blocks = std::vector<PageText::Block>;

TEST(PageText, KeepsTheWordsAndTheirBlocks) {
    const PageText page = PageText::FromHtml(R"(<title>池 &amp; co</title><style>p {}</style>
        <h2>Rules</h2>Be   <b>kind</b>,
        please.<br> Always.<script>alert("<p>")</script><ul><li>One<li><p>Two &#x2605;</ul><!-- no --><p>Unclosed)");
    EXPECT_EQ(page.title, "池 & co");
    // Text after the heading becomes a paragraph without a tag of its own, runs of white space
    // shrink to one space, and an item that opens a paragraph stays one item.
    EXPECT_EQ(page.blocks, (Blocks{{Heading, "Rules"},
                                   {Paragraph, "Be kind, please.\nAlways."},
                                   {Item, "One"},
                                   {Item, "Two ★"},
                                   {Paragraph, "Unclosed"}}));
    // A lone byte E9 is not valid UTF-8 and is read as the Latin letter.
    EXPECT_EQ(PageText::FromHtml("<p>caf\xe9 au lait</p>").blocks, (Blocks{{Paragraph, "café au lait"}}));
    EXPECT_TRUE(PageText::FromHtml("").blocks.empty());
}

TEST(PageText, AHugePageIsCutDown) {
    const PageText page =
        PageText::FromHtml("<p>" + std::string(PageText::LongestBlock * (PageText::MostBlocks + 1), 'a'));
    ASSERT_EQ(page.blocks.size(), PageText::MostBlocks);
    EXPECT_EQ(page.blocks.front().text.size(), PageText::LongestBlock);
    // The last permitted block only marks the cut.
    EXPECT_EQ(page.blocks.back().text, "…");
}

TEST(PageText, DeepNestingDoesNotExhaustTheStack) {
    std::string html = "<p>Top</p>";
    // None is closed, so a parser that recursed for each level would go 100,000 calls deep.
    for (int depth = 0; depth < 100'000; ++depth) html += "<div>";
    EXPECT_EQ(PageText::FromHtml(html).blocks, (Blocks{{Paragraph, "Top"}}));
}

}  // namespace

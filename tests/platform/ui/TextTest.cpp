/*
 * Checks text from line breaking and style tags to the quads drawn for it. The first tests call
 * TextLayout and Font directly, the later ones show a Label and look at its lines, the visible
 * texts or the recorded frame. Phrases are set for all labels at once, so a test that sets them
 * clears them again before it ends.
 */
#include "UiTest.h"
#include "platform/core/Utf8.h"
#include "platform/graphics/Font.h"
#include "platform/ui/Label.h"

namespace {

using Text = UiTest;
using Strings = std::vector<std::string>;

Strings LinesOf(const TextLayout& layout) {
    Strings lines;
    for (const auto& line : layout.lines) {
        std::u32string codes;
        // The end is exclusive, and the space or newline that closes a line belongs to it; tags
        // are not among the characters.
        for (int i = line.begin; i < line.end; ++i) codes += layout.characters[i].code;
        lines.push_back(Utf8::Encode(codes));
    }
    return lines;
}

TEST_F(Text, BreaksLinesWhereEachLanguageAllows) {
    const struct {
        const char* text;
        // The line is exactly as wide as this.
        const char* room;
        Strings lines;
    } cases[] = {
        {"one two three", "one two", {"one two ", "three"}},
        {"four-leaf", "four-lea", {"four-", "leaf"}},
        {"oooooo", "oooo.", {"oooo", "oo"}},
        {"a\n\nb\n", "aaaa", {"a\n", "\n", "b\n", ""}},
        {"あいうえお", "あいう", {"あいう", "えお"}},
        {"あいう。え", "あいう", {"あい", "う。え"}},
        {"あいちょっと", "あいうえ", {"あい", "ちょっと"}},
        {"あい「うえ」", "あいう", {"あい", "「う", "え」"}},
        {"準備OKです", "準備O", {"準備", "OKで", "す"}},
        {"ab", "", {"a", "b"}},
    };
    // The width is measured from the room text, so a case does not depend on the typeface's
    // metrics. A space at the end may hang over, a word is split only if it fits no line, a small
    // kana or closing mark never starts a line, and an opening bracket never ends one: the full
    // stop in the sixth case pulls the character before it down.
    for (const auto& c : cases)
        EXPECT_EQ(LinesOf(TextLayout::Of(c.text, {}, TextLayout::Of(c.room, {}).size.x)), c.lines) << c.text;
}

TEST_F(Text, TagsStyleTheirSpanAndAnythingElseIsPlainText) {
    const auto layout = TextLayout::Of("<b>a<color=#ff000080><size=56>b</size></color></b><i>c</i></b>d", {});
    ASSERT_EQ(LinesOf(layout), Strings{"abcd"});
    const auto& c = layout.characters;
    EXPECT_TRUE(c[0].bold && c[1].bold && c[2].italic && !c[2].bold && !c[3].italic && !c[3].bold);
    EXPECT_EQ(c[1].color, (Color{1, 0, 0, 128 / 255.f}));
    EXPECT_FALSE(c[2].color);
    // The largest character, of size 56, sets the height of the whole line.
    EXPECT_FLOAT_EQ(layout.size.y, 56 * TextLayout::LineHeight);

    // An unfinished or malformed tag is shown as it was written.
    for (const char* plain : {"1 < 2 > 0", "<color=#12>", "<size=>", "<b"})
        EXPECT_EQ(LinesOf(TextLayout::Of(plain, {})), Strings{plain});
    EXPECT_EQ(LinesOf(TextLayout::Of("<b>", {.tags = false})), Strings{"<b>"});
}

TEST_F(Text, CharactersThatTheTypefaceLacksComeFromTheFallback) {
    const auto ink = [](char32_t code) { return Font::Rasterise(code, Font::Weight::Regular, 28).coverage; };
    for (const char32_t code : {U'【', U'★', U'ｶ'}) {
        EXPECT_FALSE(ink(code).empty());
        // No typeface has a character at this private code, so its picture is the one for a
        // missing glyph. Ink alone would not tell a real character from that.
        EXPECT_NE(ink(code), ink(U'\U0010FFFD'));
    }
}

TEST_F(Text, ShrinksRatherThanSplitAWordOrOverflow) {
    Show("- {name: L, rect: {size: [120, 80]}, Label: {text: Extraordinary, shrink: true}}");
    auto& label = The<Label>("L");
    EXPECT_EQ(label.Lines().lines.size(), 1u);
    EXPECT_LE(label.Lines().size.x, 120);
    // More than nine tenths of the 120 must be used, so shrinking may not go much further than
    // needed.
    EXPECT_GT(label.Lines().size.x, 108);

    label.text = "Pond";
    // The shrunken size belongs to the text, not the label: a short word is back at 28.
    EXPECT_EQ(label.Lines().characters[0].size, 28);
}

TEST_F(Text, ShowsTheTranslationOfAPhraseAndKeepsItsText) {
    Show("- {name: L, Label: {text: はい}}");
    Label::SetPhrases({{"はい", "<b>Yes</b>"}});
    EXPECT_EQ(Interface::VisibleTexts(), Strings{"Yes"});
    EXPECT_EQ(The<Label>("L").text, "はい");
    Label::SetPhrases({});
    EXPECT_EQ(Interface::VisibleTexts(), Strings{"はい"});
}

TEST_F(Text, PutsNoPhraseInPlaceOfTextThatIsNotTheGamesOwn) {
    Show("- {name: Name, Label: {text: はい, tags: false}}");
    Label::SetPhrases({{"はい", "Yes"}});
    // Text shown without tags keeps its wording even when it equals a phrase.
    EXPECT_EQ(Interface::VisibleTexts(), Strings{"はい"});
    Label::SetPhrases({});
}

TEST_F(Text, IsRasterisedOnceAtItsRealSizeOnWholePixels) {
    // A scale of 1.5 and an offset of 0.3 units would put the quad between pixels, at 0.45; its
    // corners must be rounded to whole ones.
    host.screen.size = {960, 1440};
    Show("- {name: L, rect: {at: [0.3, 0.3]}, Label: {text: Pond}}");
    const DrawList first = host.screen.frame;
    ASSERT_EQ(first.commands.size(), 1u);
    const DrawCommand& quad = first.commands[0];
    EXPECT_NEAR(quad.corners[0].x, std::round(quad.corners[0].x), 0.01);
    EXPECT_NEAR(quad.corners[0].y, std::round(quad.corners[0].y), 0.01);
    // As wide on screen as its texture, so one texel covers one pixel.
    EXPECT_NEAR(quad.corners[2].x - quad.corners[0].x, quad.texture->Dimensions().x, 0.01);
    Step(3);
    EXPECT_TRUE(host.screen.frame == first);

    The<Label>("L").color.a = 0.5f;
    for (const float scale : {1.1f, 1.2f, 1.3f}) {
        Named("L").localScale = Vec3(scale);
        Step();
        // While the scale changes from step to step the old texture is stretched, and the new
        // opacity needs no other one either. Only a step at an unchanged scale draws the text
        // again at its larger size.
        EXPECT_EQ(host.screen.frame.commands.at(0).texture, quad.texture);
    }
    Step();
    EXPECT_GT(host.screen.frame.commands.at(0).texture->Dimensions().x, quad.texture->Dimensions().x);
}

TEST_F(Text, OnlyLinesInSightHoldPixels) {
    Show("- {name: L, rect: fill, Label: {alignment: top}}");
    for (int line = 0; line < 500; ++line) The<Label>("L").text += "A line\n";
    Step();
    EXPECT_LT(host.screen.frame.commands.size(), 30u);
    // A weak pointer, as a shared one would itself keep the texture alive and the check below
    // could not succeed.
    const std::weak_ptr<const Texture> firstLine = host.screen.frame.commands.at(0).texture;
    Named("L").Ui().anchoredPosition.y = 2000;
    Step();
    EXPECT_TRUE(firstLine.expired());
}

}  // namespace

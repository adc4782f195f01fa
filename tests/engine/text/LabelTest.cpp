/*
 * Tests how a label's text goes from markup to plain characters, is broken into lines, fitted to
 * its node and drawn from font files. Some tests go through a Label on a node, where size and text
 * decide the font size. Others call ParseRichText, TextLayout or a font face directly to see one
 * step alone. The last one covers the upper-casing and patterns for text beyond ASCII.
 */
#include "engine/text/Label.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/core/Resources.h"
#include "engine/platform/FontFace.h"
#include "engine/text/Unicode.h"
#include "support/ExpectedErrors.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using LabelTest = WorldTest;

TEST_F(LabelTest, TagsVanishAndAnythingElseIsText) {
    // Closing tags with nothing to close vanish too, whereas unknown tags and impossible values
    // stay as text. 0xFF can never occur in UTF-8, and 0xC5 lacks the byte that should follow it,
    // so each becomes a replacement character.
    const std::pair<std::string, std::string> cases[] = {
        {"<color=#FF0000>a<size=75%>ż</size></color>b", "ażb"},
        {"<material=Gold>a</material></material></size>", "a"},
        {"1 < 2 > 0 <b> <color=red> <size=-5%> <size=1e30%> <", "1 < 2 > 0 <b> <color=red> <size=-5%> <size=1e30%> <"},
        {"a\xFF\xC5", "a\uFFFD\uFFFD"},
    };
    Label& label = *Make("<Node><Label/></Node>").Get<Label>();
    for (const auto& [text, shown] : cases) {
        label.SetText(text);
        EXPECT_EQ(label.PlainText(), shown);
    }

    label.SetText("<size=900%>Rex");
    // Switching markup off applies to the text already set, so the tag shows up.
    label.SetRichText(false);
    EXPECT_EQ(label.PlainText(), "<size=900%>Rex");
}

TEST_F(LabelTest, TagsNest) {
    // Colour and size nest separately. The first closing tag ends green and brings red back for
    // "c", while the half size, opened later, goes on until its own closing tag.
    const RichText text = ParseRichText("<color=#FF0000>a<color=#00FF00><size=50%>b</color>c</color></size>d");
    ASSERT_EQ(text.size(), 4);
    EXPECT_EQ(text[1].Tint, Color(0, 1, 0));
    EXPECT_EQ(text[2].Tint, Color(1, 0, 0));
    EXPECT_EQ(text[2].Scale, 0.5f);
    EXPECT_EQ(text[3].Tint, std::nullopt);
    EXPECT_EQ(text[3].Scale, 1);
}

TEST_F(LabelTest, WrapsBeforeItShrinksAndShrinksBeforeItSplitsAWord) {
    Node& node =
        Make(R"(<Node size="300 400"><Label fontSize="60" minFontSize="30" text="one two three four"/></Node>)");
    Label& label = *node.Get<Label>();
    EXPECT_EQ(label.FittedFontSize(), 60);
    // More than 120 units at size 60 means that the text went to several lines and did not shrink.
    EXPECT_GT(label.Bounds().Size().y, 120);

    node.SetSize({300, 90});
    EXPECT_LT(label.FittedFontSize(), 60);

    node.SetSize({300, 400});
    // A single word has no place to break, so it shrinks until it fits on one line.
    label.SetText("Schatzkammer");
    EXPECT_LT(label.Bounds().Size().y, 60);

    label.SetText(std::string(40, 'm'));
    // Forty letters are too wide even at the smallest size, and only then is the word split to
    // stay within the 300 units.
    EXPECT_EQ(label.FittedFontSize(), 30);
    EXPECT_LE(label.Bounds().Size().x, 300);

    node.SetSize(label.PreferredSize());
    EXPECT_EQ(label.FittedFontSize(), 60);
}

TEST_F(LabelTest, LinesBreakAtBlanksHyphensAndLineFeeds) {
    struct Case {
        std::string Text;
        float WidthInLetters;
        bool SplitWords;
        std::string Lines;
    };
    const Case cases[] = {
        {"mm mm", 4, false, "mm|mm"},   {"mm   mm", 3, false, "mm|mm"},   {"mm-mmm", 4, false, "mm-|mmm"},
        {"-mmmmm", 4, false, "-mmmmm"}, {" mmmmmm", 4, false, " mmmmmm"}, {"\n  mmmmmm", 4, false, "|  mmmmmm"},
        {"mmmmmm", 4, true, "mmmm|mm"}, {"m\n\nm", 9, false, "m||m"},     {"", 4, false, ""},
    };
    // One letter is measured first, so that the widths in the cases can be given in letters and
    // hold for whatever font is the default.
    TextLayout letter(ParsePlainText("m"), Font::Default());
    letter.Wrap(100, false);
    for (const auto& [text, letters, splitWords, expected] : cases) {
        TextLayout layout(ParsePlainText(text), Font::Default());
        // The extra hundredth keeps rounding from pushing out a letter that just fits.
        layout.Wrap(letters * letter.Width() * 1.01f, splitWords);
        std::vector<std::string> lines;
        // Begin and End are offsets into the text. Blanks at a break belong to neither line, which
        // is why "mm   mm" gives two clean halves.
        for (const TextLayout::Line& line : layout.Lines())
            lines.push_back(text.substr(line.Begin, line.End - line.Begin));
        EXPECT_EQ(fmt::format("{}", fmt::join(lines, "|")), expected) << text;
    }
}

TEST_F(LabelTest, TheDefaultFontFallsBackForCyrillic) {
    EXPECT_TRUE(Font::Default().Has(U'ж'));
    // The two letters come from different faces, which shows that the second face really is used.
    EXPECT_NE(&Font::Default().FaceFor(U'ж'), &Font::Default().FaceFor(U'ł'));
    EXPECT_FALSE(Font::Default().Has(U'猫'));
}

TEST_F(LabelTest, AFontFileThatCannotBeOpenedIsPassedOver) {
    resources.Write("Fonts/Fonts.xml", R"(<Fonts><font names="Body">
        <file value="/missing/First.ttf"/><file value="/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"/>
        <file value="/missing/Last.ttf"/></font><font names="None"><file value="/missing/Only.ttf"/></font></Fonts>)");
    const ExpectedErrors expected{"cannot be opened: /missing/First.ttf", "cannot be opened: /missing/Last.ttf",
                                  "cannot be opened: /missing/Only.ttf"};
    Label& label = *Make(R"(<Node size="300 100"><Label text="Rex, ёж"/></Node>)").Get<Label>();
    EXPECT_GT(label.Bounds().Size().x, 100);
    EXPECT_TRUE(Font::Default().Has(U'ж'));
    EXPECT_FALSE(Font::Default().Has(U'猫'));
    // A font with no usable file at all throws when a face is asked for.
    EXPECT_THROW(Font::Named("None").FaceFor(U'a'), ResourceError);
}

TEST_F(LabelTest, AWorkerDrawsAGlyphAsTheMainThreadDoesWhileBothDraw) {
    const FontFace& face = Font::Default().FaceFor(U'W');
    const FontFace::Painter paint = face.PainterForWorkers();
    // Both elements exist before the threads start, so each worker fills its own and the vector
    // does not move.
    std::vector<GlyphBitmap> made(2);
    {
        // Two workers share the painter while the main thread draws with the face's own file.
        std::jthread first([&] { made[0] = paint(U'W', 104, 10.5f); });
        std::jthread second([&] { made[1] = paint(U'g', 52, 0); });
        // The drawing on this thread is meant to overlap with the workers'. The threads are joined
        // at the end of the block, so the bitmaps are complete when they are compared.
        for (int again = 0; again < 3; ++again) face.Rasterise(U'Q', 72, 3);
    }
    for (const auto& [glyph, character, em, spread] :
         {std::tuple{made[0], U'W', 104, 10.5f}, std::tuple{made[1], U'g', 52, 0.0f}}) {
        const GlyphBitmap expected = face.Rasterise(character, em, spread);
        EXPECT_EQ(std::tie(glyph.Left, glyph.Top, glyph.Picture.Width, glyph.Picture.Height),
                  std::tie(expected.Left, expected.Top, expected.Picture.Width, expected.Picture.Height));
        // Comparing inside EXPECT_TRUE keeps a failure from printing the pixels.
        EXPECT_TRUE(glyph.Picture.Pixels == expected.Picture.Pixels) << static_cast<int>(character);
    }
}

TEST(UnicodeTest, CaseAndPatternsKnowMoreThanAscii) {
    EXPECT_EQ(ToUpperCase("żółw straße ёж"), "ŻÓŁW STRASSE ЁЖ");
    EXPECT_EQ(ToUpperCase("iksir", "tr"), "İKSİR");
    // The replacement is taken literally: "$1" and the backslash come out as they are.
    EXPECT_EQ(Pattern("żół.", Pattern::Case::Ignore).ReplaceAll("ŻÓŁW, żółć", "$1\\"), "$1\\, $1\\");
    EXPECT_EQ(Pattern("żół").ReplaceAll("ŻÓŁW", ""), "ŻÓŁW");
    EXPECT_THROW(Pattern("("), std::invalid_argument);
}

}  // namespace
}  // namespace engine

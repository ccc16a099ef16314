/*
 * Checks the text code from markup and UTF-8 decoding to glyphs placed in lines. The layout tests
 * set a string in a box with TextLayout::set and read back its lines, sizes and faces; lineText()
 * turns one laid-out line into a string again for comparison. The shared FontLibrary keeps its
 * language from test to test, so SetUp() puts it back to English and the tests for other languages
 * switch it before they lay text out. Except where screen pixels are the subject, the layout scale
 * is 1, so that units and pixels agree.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "ui/text/FontLibrary.h"
#include "ui/text/MarkedText.h"
#include "ui/text/TextLayout.h"
#include "ui/text/Utf8.h"

namespace ovandrel {
namespace {

// Spaces get no glyph, so a line showing "The sheep" comes back as "Thesheep". Expected strings
// must leave the spaces out.
std::string lineText(const TextLayout& layout, int line) {
    std::u32string characters;
    for (const auto& glyph : layout.glyphs) {
        if (glyph.line == line) characters.push_back(glyph.character);
    }
    return utf8text::encode(characters);
}

// Width is the one limit here: with resizeHeight the text may run past the box's height of 0
// without being shrunk.
TextStyle wrapping(float width) {
    return {.fontSize = 28, .align = TextAlign::left, .overflow = Overflow::resizeHeight, .box = {width, 0}};
}

class TextTest : public ::testing::Test {
protected:
    void SetUp() override { fonts.setLanguage("en"); }
    FontLibrary& fonts = FontLibrary::shared();
};

TEST(MarkedTextTest, ColoursFollowTheTagsAndEndTagsReturnToTheColourBefore) {
    const MarkedText text = MarkedText::parse("a[1030FF]b[FF1493]c[-]d[-]e");
    EXPECT_EQ(text.characters, U"abcde");
    // Colours nest like a stack. After c, the first [-] goes back to 1030FF for d and the second
    // to white for e.
    const std::vector<Color> expected{kWhite, Color::rgb(0x1030FF), Color::rgb(0xFF1493), Color::rgb(0x1030FF), kWhite};
    EXPECT_EQ(text.colors, expected);
}

TEST(MarkedTextTest, BrokenMarkupShowsAsTextAndNeverUnderflows) {
    const struct {
        std::string input;
        std::string shown;
    } cases[] = {
        {"[-][-]ok", "ok"},          // more ends than colours
        {"[000000]open", "open"},    // a colour never ended
        {"[00000]x", "[00000]x"},    // too short to be a colour
        {"[GG0000]x", "[GG0000]x"},  // not hexadecimal
        {"Hello[", "Hello["},        // typed up to a bracket
        {"[0000", "[0000"},
        {"\xFF\xFEok\xC3", "\xEF\xBF\xBD\xEF\xBF\xBDok\xEF\xBF\xBD"},  // ill-formed UTF-8 reads as replacements
    };
    for (const auto& each : cases) EXPECT_EQ(MarkedText::plain(each.input), each.shown) << each.input;
    // End tags with nothing to end leave the starting white in place.
    EXPECT_EQ(MarkedText::parse("[-]x").colors.front(), kWhite);
}

TEST(Utf8Test, CharactersCountWholeAndCombiningMarksStayWithTheirBase) {
    const std::u32string text = utf8text::decode("ae\xCC\x81\xE7\xBE\x8A\xF0\x9F\x90\x91");  // a, e + acute, 羊, 🐑
    // Five code points make four characters, because the acute accent joins the e before it.
    EXPECT_EQ(text.size(), 5u);
    EXPECT_EQ(utf8text::characterCount(text), 4u);
    // Index 3 is 羊. The character before it starts at the e, index 1, not at the accent, index 2.
    EXPECT_EQ(utf8text::previousCharacterStart(text, 3), 1u);
    // Two characters take three code points here: a, e and the accent.
    EXPECT_EQ(utf8text::firstCharacters(text, 2), std::u32string_view(text).substr(0, 3));
}

TEST_F(TextTest, EnglishWrapsBetweenWordsAndKeepsEveryLetter) {
    const std::string text = "The sheep on the hill are hungry again";
    const TextLayout layout = TextLayout::set(text, wrapping(200), 1, fonts);
    // With a single line the checks below would say nothing about wrapping.
    ASSERT_GT(layout.lines.size(), 1u);
    // One stream serves all the lines, so each line takes up the words where the line before left
    // off.
    std::istringstream words(text);
    std::string word;
    for (int line = 0; line < static_cast<int>(layout.lines.size()); ++line) {
        EXPECT_LE(layout.lines[static_cast<std::size_t>(line)].width, 200) << lineText(layout, line);
        // Words are added until they are as long as the line. A line that ended inside a word
        // would make the joined words longer than the line, and the comparison would fail. The
        // length is tested before the next word is read, so a finished line does not swallow a
        // word of the next.
        std::string wholeWords;
        while (wholeWords.size() < lineText(layout, line).size() && words >> word) wholeWords += word;
        EXPECT_EQ(lineText(layout, line), wholeWords);  // lines end only where words end
    }
    // No word may be left over, or the layout has lost the end of the text.
    EXPECT_FALSE(words >> word);
    EXPECT_FALSE(layout.brokeInsideWord);
}

TEST_F(TextTest, ExplicitLineBreaksAlwaysStartANewLine) {
    const TextLayout layout =
        TextLayout::set("one\ntwo", {.align = TextAlign::left, .overflow = Overflow::resizeFreely}, 1, fonts);
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_EQ(lineText(layout, 1), "two");
    // Two lines at size 28 must come to more than 50.4 units, so the second line really adds
    // height.
    EXPECT_GT(layout.size.y, 2 * 28 * 0.9f);
}

TEST_F(TextTest, JapaneseWrapsBetweenCharactersButNeverBeforeSmallKanaOrClosingMarks) {
    fonts.setLanguage("jp");
    // Twelve wide characters; a closing mark and a small tsu must not start a line.
    const std::string text = "ひつじがおなかをすかせています。ちょっと";
    // The width of 144 holds five letters of 28 with 4 to spare. Cutting after every fifth
    // character would put the 。, which is the sixteenth, at the start of the fourth line, so the
    // layout has to break elsewhere.
    const TextLayout layout = TextLayout::set(text, wrapping(28 * 5 + 4), 1, fonts);
    ASSERT_GT(layout.lines.size(), 2u);
    for (int line = 1; line < static_cast<int>(layout.lines.size()); ++line) {
        const std::u32string first = utf8text::decode(lineText(layout, line)).substr(0, 1);
        EXPECT_NE(first, U"。");
        EXPECT_NE(first, U"ょ");
        EXPECT_LE(layout.lines[static_cast<std::size_t>(line)].width, 28 * 5 + 4);
    }
    EXPECT_FALSE(layout.brokeInsideWord);
    // Japanese text takes all its glyphs from face 1, the kana and the closing mark included.
    EXPECT_TRUE(std::all_of(layout.glyphs.begin(), layout.glyphs.end(), [](auto& g) { return g.face == 1; }));
}

// Careful Japanese setting at every width: no line starts with a small kana, a long-vowel mark or a closing mark,
// and a katakana word stays whole unless it is wider than the line.
TEST_F(TextTest, JapaneseLinesKeepTheStrictRulesAtEveryWidth) {
    fonts.setLanguage("jp");
    const std::u32string neverFirst = U"ぁぃぅぇぉっゃゅょァィゥェォッャュョー」』）。、！？";
    // The long-vowel mark lies just outside the range from ァ to ヺ, so it is tested by itself.
    const auto isKatakana = [](char32_t c) { return (c >= U'ァ' && c <= U'ヺ') || c == U'ー'; };
    const char* const texts[] = {
        "オヴァンドレルの丘で、あなたを待っていました。",
        "「スタート」を押してください。",
        "ちょっとシャンプーしてみよう！",
    };
    for (const char* text : texts) {
        // Widths run from 88 to 340 units. The narrow ones force a break inside the seven letters
        // of オヴァンドレル, the wide ones can keep the word whole.
        for (int letters = 3; letters <= 12; ++letters) {
            const TextLayout layout =
                TextLayout::set(text, wrapping(28.0f * static_cast<float>(letters) + 4), 1, fonts);
            for (int line = 1; line < static_cast<int>(layout.lines.size()); ++line) {
                const std::u32string before = utf8text::decode(lineText(layout, line - 1));
                const std::u32string here = utf8text::decode(lineText(layout, line));
                // An empty line would make front() and back() below undefined, so the test stops
                // here instead.
                ASSERT_FALSE(before.empty() || here.empty());
                SCOPED_TRACE(lineText(layout, line - 1) + " / " + lineText(layout, line));
                EXPECT_EQ(neverFirst.find(here.front()), std::u32string::npos);
                // A word wider than the line has to be split somewhere, which excuses two katakana
                // meeting across the break. The rule about first characters has no such exception.
                if (!layout.brokeInsideWord) {
                    EXPECT_FALSE(isKatakana(before.back()) && isKatakana(here.front()));
                }
            }
        }
    }
}

TEST_F(TextTest, AShortNameShrinksToOneLineBeforeItIsSplitButNotBelowTheReadableSize) {
    struct Case {
        const char* language;
        const char* name;
        float letters;  // the box's width, in letters of the full size
    };
    // Each name is a little too wide at full size: four letters of 28 need 112 units, but 3.6
    // letters give 100.8. Shrinking to about 25 brings the name onto one line.
    const Case cases[] = {{"jp", "交配小屋", 3.6f}, {"zh-tw", "小羊育幼園", 4.5f}, {"zh-tw", "奧凡卓爾牧場", 5.2f}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        fonts.setLanguage(each.language);
        const TextStyle box{.fontSize = 28, .overflow = Overflow::shrinkContent, .box = {28 * each.letters, 80}};
        const TextLayout shrunk = TextLayout::set(each.name, box, 1, fonts);
        EXPECT_EQ(shrunk.lines.size(), 1u);
        EXPECT_LT(shrunk.pixelSize, 28);
        EXPECT_GE(shrunk.fontSize(), kSmallestReadableText);

        // Where even the readable size is too wide, the name goes on to a second line at a readable size.
        TextStyle narrow = box;
        const float letters = static_cast<float>(utf8text::characterCount(utf8text::decode(each.name)));
        // This is 8 units less than the name needs at the smallest readable size, counting each
        // letter as wide as the font size. One line would therefore need an unreadable size, and a
        // second line is the way out.
        narrow.box.x = kSmallestReadableText * letters - 8;
        const TextLayout parted = TextLayout::set(each.name, narrow, 1, fonts);
        EXPECT_EQ(parted.lines.size(), 2u);
        EXPECT_GE(parted.fontSize(), kSmallestReadableText);
    }
}

TEST_F(TextTest, ANameTooLongForOneLineGoesOnWhereAJapaneseWordBegins) {
    fonts.setLanguage("jp");
    struct Case {
        const char* name;
        const char* first;
        const char* second;
    };
    // The second line starts where a kanji follows kana. 受け取り済み has two such places, before 取 and
    // before 済, and the later one is expected, which keeps 受け取り together.
    const Case cases[] = {{"子ひつじ保育園", "子ひつじ", "保育園"},
                          {"受け取り済み", "受け取り", "済み"},
                          {"糸つむぎ工房", "糸つむぎ", "工房"}};
    for (const Case& each : cases) {
        // The width of 126 holds four letters at full size, enough for each expected first line,
        // but not the six or seven letters of a whole name.
        const TextStyle box{.fontSize = 28, .overflow = Overflow::shrinkContent, .box = {28 * 4.5f, 80}};
        const TextLayout layout = TextLayout::set(each.name, box, 1, fonts);
        ASSERT_EQ(layout.lines.size(), 2u) << each.name;
        EXPECT_EQ(lineText(layout, 0), each.first);
        EXPECT_EQ(lineText(layout, 1), each.second);
        EXPECT_GE(layout.fontSize(), kSmallestReadableText);
    }
}

TEST_F(TextTest, ALongJapaneseLineFlowsOnBetweenLettersAtItsOwnSize) {
    fonts.setLanguage("jp");
    const TextStyle box{.fontSize = 28, .overflow = Overflow::shrinkContent, .box = {28 * 8 + 4, 200}};
    // These 23 letters need 644 units and a line has 228, so three lines are the least. The height
    // of 200 has room for them, and the text keeps size 28 where a short name would have shrunk.
    const TextLayout layout = TextLayout::set("ひつじたちはおなかをすかせて牧場で待っています", box, 1, fonts);
    EXPECT_EQ(layout.pixelSize, 28);
    EXPECT_GE(layout.lines.size(), 3u);
}

TEST_F(TextTest, TraditionalChineseUsesItsOwnFaceAndWraps) {
    fonts.setLanguage("zh-tw");
    const TextLayout layout = TextLayout::set("牧場裡的綿羊都餓了，快去餵牠們吧", wrapping(28 * 6), 1, fonts);
    // Sixteen characters at six to a line need three lines or more.
    EXPECT_GE(layout.lines.size(), 3u);
    EXPECT_FALSE(layout.brokeInsideWord);
    const std::u32string firstOfSecond = utf8text::decode(lineText(layout, 1)).substr(0, 1);
    EXPECT_NE(firstOfSecond, U"，");
    fonts.setLanguage("jp");
    EXPECT_NE(fonts.fontId(1), FontLibrary::shared().fontId(0));
}

TEST_F(TextTest, SignsMissingFromTheMainFaceComeFromTheFallback) {
    const TextLayout layout = TextLayout::set("Dolly[1030FF]♂[-]", {.overflow = Overflow::resizeFreely}, 1, fonts);
    // Five letters and the sign make six glyphs; the colour tags leave none behind.
    ASSERT_EQ(layout.glyphs.size(), 6u);
    EXPECT_EQ(layout.glyphs.back().face, 1);
    EXPECT_EQ(layout.glyphs.back().color, Color::rgb(0x1030FF));
    EXPECT_EQ(layout.glyphs.front().face, 0);
    EXPECT_EQ(layout.glyphs.front().color, kWhite);
}

TEST_F(TextTest, ShrinkToFitKeepsTheSizeWhenTheTextFitsAndShrinksWholeWordsOtherwise) {
    // The sizes in this test allow half a unit over the height of 60, hence 60.5 below.
    const TextStyle box{.fontSize = 40, .overflow = Overflow::shrinkContent, .box = {300, 60}};
    const TextLayout fits = TextLayout::set("Sell", box, 1, fonts);
    EXPECT_EQ(fits.pixelSize, 40);

    const TextLayout shrunk = TextLayout::set("Unbelievably woolly sheep", box, 1, fonts);
    EXPECT_LT(shrunk.pixelSize, 40);
    EXPECT_FALSE(shrunk.brokeInsideWord);
    EXPECT_LE(shrunk.size.y, 60.5f);
    for (const auto& line : shrunk.lines) EXPECT_LE(line.width, 300);
    // One size larger would no longer fit.
    TextStyle larger = box;
    larger.fontSize = static_cast<float>(shrunk.pixelSize + 1);
    larger.overflow = Overflow::resizeHeight;
    const TextLayout next = TextLayout::set("Unbelievably woolly sheep", larger, 1, fonts);
    EXPECT_TRUE(next.size.y > 60.5f || next.brokeInsideWord);
}

TEST_F(TextTest, ShrinkToFitWorksInScreenPixelsAndReportsUnits) {
    const TextStyle box{.fontSize = 30, .overflow = Overflow::shrinkContent, .box = {400, 50}};
    const TextLayout sharp = TextLayout::set("Sell", box, 2.5f, fonts);
    // The size is chosen in pixels, 30 * 2.5 = 75, and fontSize() gives it back in units as 75 /
    // 2.5 = 30. The height is in units too, which is why it is compared with the box's 50 and not
    // with 125.
    EXPECT_EQ(sharp.pixelSize, 75);
    EXPECT_FLOAT_EQ(sharp.fontSize(), 30);
    EXPECT_LE(sharp.size.y, 50.5f);
}

TEST_F(TextTest, AWordWiderThanTheBoxIsBrokenRatherThanCut) {
    const TextLayout layout = TextLayout::set("Woolwoolwoolwoolwoolwool", wrapping(100), 1, fonts);
    EXPECT_TRUE(layout.brokeInsideWord);
    std::string joined;
    for (int line = 0; line < static_cast<int>(layout.lines.size()); ++line) joined += lineText(layout, line);
    // The pieces joined again must give the whole word, so no letter is lost or doubled at a
    // break.
    EXPECT_EQ(joined, "Woolwoolwoolwoolwoolwool");
}

// One open face serves every size and every outline: what it measures or draws is the same whichever sizes and
// outlines came before, and after its language has gone and come back.
TEST_F(TextTest, AFaceMeasuresAndDrawsTheSameWhateverSizeOrOutlineCameBefore) {
    fonts.setLanguage("jp");
    struct Measure {
        int advance, ascent, lineSkip;
        bool operator==(const Measure&) const = default;
    };
    const auto measure = [&](FontLibrary::Face face, int size, char32_t c) {
        const FontLibrary::LineMetrics line = fonts.lineMetrics(face, size);
        return Measure{fonts.advance(face, size, 0, c), line.ascent, line.lineSkip};
    };
    // Both faces are measured at 28 and then at 56, so the repeated measurements below come after
    // a change of size. A size left over from an earlier call would show as a different advance,
    // ascent or line skip.
    const Measure letter = measure(0, 28, U'W');
    const Measure kanji = measure(1, 28, U'羊');
    const Measure largerLetter = measure(0, 56, U'W');
    EXPECT_GT(largerLetter.advance, letter.advance);
    EXPECT_GT(measure(1, 56, U'羊').lineSkip, kanji.lineSkip);
    EXPECT_EQ(fonts.faceFor(U'羊'), 1);
    EXPECT_EQ(measure(0, 28, U'W'), letter);
    EXPECT_EQ(measure(1, 28, U'羊'), kanji);
    EXPECT_EQ(measure(0, 56, U'W'), largerLetter);

    // Gives the width, the height and the bare pixels, so that two drawings can be compared as
    // values. A glyph that could not be drawn gives 0, 0 and no pixels.
    const auto drawn = [&](FontLibrary::Face face, int outline, char32_t c) {
        const auto glyph = fonts.render(face, 28, outline, c);
        std::vector<std::uint8_t> pixels;  // row by row, without the rows' padding
        for (int y = 0; glyph && y < glyph->h; ++y) {
            // The pitch is a row's length in bytes and may be more than the 4 bytes per pixel that
            // the picture needs. The padding has no defined content, so it must stay out of the
            // comparison.
            const auto* row = static_cast<const std::uint8_t*>(glyph->pixels) + y * glyph->pitch;
            pixels.insert(pixels.end(), row, row + glyph->w * 4);
        }
        return std::tuple{glyph ? glyph->w : 0, glyph ? glyph->h : 0, pixels};
    };
    const auto kanjiDrawn = drawn(1, 0, U'羊');
    const auto outlined = drawn(1, 3, U'羊');
    // The outline must really widen the drawing, or the later comparisons could not tell the two
    // apart.
    EXPECT_GT(std::get<0>(outlined), std::get<0>(kanjiDrawn));
    EXPECT_EQ(measure(1, 28, U'羊'), kanji);
    EXPECT_EQ(drawn(1, 0, U'羊'), kanjiDrawn);
    // Going to another language and back must not change what the Japanese face draws or measures,
    // with an outline or without.
    fonts.setLanguage("zh-tw");
    fonts.setLanguage("jp");
    EXPECT_EQ(drawn(1, 3, U'羊'), outlined);
    EXPECT_EQ(measure(1, 28, U'羊'), kanji);
}

TEST_F(TextTest, EmptyAndBrokenTextLaysOutWithoutFailing) {
    // The cases are no text, a tag alone, a lone bracket, an overlong UTF-8 sequence and line
    // breaks alone. Even with nothing to draw, a layout keeps at least one line.
    for (const char* text : {"", "[-]", "[", "\xC0\xAF", "\n\n"}) {
        const TextLayout layout = TextLayout::set(text, wrapping(100), 1, fonts);
        EXPECT_FALSE(layout.lines.empty()) << text;
    }
}

}  // namespace
}  // namespace ovandrel

/*
 * Exercises the text behind an input field on its own: inserting, deleting, moving the caret and
 * composing with an input method. Lengths, limits and caret positions count whole characters,
 * while the text itself is UTF-8.
 */
#include <gtest/gtest.h>

#include "ui/input/TextEditing.h"

namespace ovandrel {
namespace {

TEST(TextEditingTest, BackspaceTakesWholeCharacters) {
    TextEditing editing;
    // The literal is split before the "e" because a hex escape would otherwise take that letter in
    // as another digit. Its 11 bytes make four characters.
    editing.insert(
        "a\xE7\xBE\x8A"
        "e\xCC\x81\xF0\x9F\x90\x91");  // a, 羊, e + acute, 🐑
    EXPECT_EQ(editing.length(), 4u);
    ASSERT_TRUE(editing.backspace());
    EXPECT_EQ(editing.text(),
              "a\xE7\xBE\x8A"
              "e\xCC\x81");
    ASSERT_TRUE(editing.backspace());
    EXPECT_EQ(editing.text(), "a\xE7\xBE\x8A");  // the accent went with its letter
    editing.backspace();
    editing.backspace();
    EXPECT_EQ(editing.text(), "");
    EXPECT_FALSE(editing.backspace());
}

TEST(TextEditingTest, TheLimitCountsCharactersNotBytes) {
    TextEditing editing(4);
    EXPECT_TRUE(editing.insert("ひつ"));
    // Two of the five characters fit, and taking in a part still counts as success; once the text
    // is full, insert returns false.
    EXPECT_TRUE(editing.insert("じがおなか"));  // a paste that is too long is cut at the limit
    EXPECT_EQ(editing.text(), "ひつじが");
    EXPECT_FALSE(editing.insert("x"));
    editing.setText("Ovander the shepherd");
    EXPECT_EQ(editing.text(), "Ovan");
}

TEST(TextEditingTest, CompositionShowsAtTheCaretUntilCommitted) {
    TextEditing editing(10);
    editing.insert("ab");
    editing.moveCaret(-1);
    editing.compose("ひ");
    EXPECT_EQ(editing.shown(), "aひb");
    EXPECT_EQ(editing.text(), "ab");
    // The caret stands after the composed character, though text() does not contain it yet.
    EXPECT_EQ(editing.caret(), 2u);
    editing.insert("羊");  // the input method commits
    EXPECT_EQ(editing.composition(), "");
    EXPECT_EQ(editing.shown(), "a羊b");
    EXPECT_EQ(editing.caret(), 2u);
}

TEST(TextEditingTest, PastedLineBreaksAndControlsDoNotReachASingleLine) {
    TextEditing line;
    // The carriage return and line feed become one space together, the tab becomes another, and
    // the bell character is dropped.
    line.insert("Dolly\r\nthe\tsheep\x07");
    EXPECT_EQ(line.text(), "Dolly the sheep");
    // With true as the second argument line breaks are kept, and the pair is reduced to a single
    // line feed.
    TextEditing lines(0, true);
    lines.insert("Dolly\r\nthe sheep");
    EXPECT_EQ(lines.text(), "Dolly\nthe sheep");
}

TEST(TextEditingTest, CaretMovesAndDeletesForwardByCharacters) {
    TextEditing editing;
    editing.insert("xe\xCC\x81y");
    editing.caretHome();
    editing.moveCaret(1);
    // Removes the letter and its combining accent together, three bytes in all.
    ASSERT_TRUE(editing.deleteForward());
    EXPECT_EQ(editing.text(), "xy");
    editing.caretEnd();
    EXPECT_FALSE(editing.deleteForward());
    // Five steps back from position 2 stop at the start.
    editing.moveCaret(-5);
    EXPECT_EQ(editing.caret(), 0u);
}

}  // namespace
}  // namespace ovandrel

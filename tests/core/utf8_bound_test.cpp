// A line editor held to a bound in bytes of UTF-8: a key that would pass it is refused, a
// paste keeps what fits, and a character as shown is kept or left out whole: a surrogate
// pair, a letter with its accent, a flag.
#include "core/Utf8BoundValidator.h"
#include "support/TypeText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {
// Bytes of UTF-8: "é" 2, "€" 3, the emoji 4 (two UTF-16 units).
const QString e2 = QString::fromUtf8("\u00E9"), e3 = QString::fromUtf8("\u20AC"), e4 = QString::fromUtf8("\U0001F600");
// Shown as one character: "e" with a combining acute accent (3 bytes), a flag of two regional
// indicators (8 bytes, four UTF-16 units).
const QString eAcute = QString::fromUtf8("e\u0301"), flag = QString::fromUtf8("\U0001F1EB\U0001F1F7");

TEST(Utf8BoundValidator, KeysBeyondTheBoundAreRefusedAndPastesCutToFitWholeCharacters)
{
    enum Action { Type, Paste, PasteOverAll };
    struct Case {
        const char *what;
        QString start;
        int cursor;
        Action action;
        QString input;
        QString text;
        int cursorAfter;
    } cases[] = {
        {"keys up to the bound, then none", "abcdef", 6, Type, "gh" + e2 + "i", "abcdefgh", 8},
        {"a two-byte key one byte short", "abcdefg", 7, Type, e2, "abcdefg", 7},
        {"a three-byte key two bytes short, then one that fits", "abcdef", 6, Type, e3 + "x", "abcdefx", 7},
        {"a four-byte key three bytes short", "abcde", 5, Type, e4, "abcde", 5},
        {"a four-byte key exactly filling", "abcd", 4, Type, e4 + e4, "abcd" + e4, 6},
        {"a key inside a full text", "abcdefgh", 2, Type, "x", "abcdefgh", 2},
        {"a key inside, room for it", "abcdef", 2, Type, e2 + "x", "ab" + e2 + "cdef", 3},
        {"a paste at the end keeps its start", "ab", 2, Paste, e2 + e2 + e2 + e2, "ab" + e2 + e2 + e2, 5},
        {"a paste inside keeps its start and the text after it", "abcd", 2, Paste, e3 + e3, "ab" + e3 + "cd", 3},
        {"a paste of pairs is never split", "abc", 3, Paste, e4 + e4, "abc" + e4, 5},
        {"a paste into a full text adds nothing", "abcdefgh", 8, Paste, "xyz", "abcdefgh", 8},
        {"a paste that fits", "a", 1, Paste, e3 + "b", "a" + e3 + "b", 3},
        {"a decomposed letter one byte short", "abcdef", 6, Paste, eAcute, "abcdef", 6},
        {"a decomposed letter exactly filling", "abcde", 5, Paste, eAcute, "abcde" + eAcute, 7},
        {"decomposed letters, room for one and a half", "abc", 3, Paste, eAcute + eAcute, "abc" + eAcute, 5},
        {"a flag one byte short", "a", 1, Paste, flag, "a", 1},
        {"a flag exactly filling", "", 0, Paste, flag + "x", flag, 4},
        {"a flag inside a text", "ab", 1, Paste, flag, "ab", 1},
        {"an accent typed onto a full text's last letter", "abcdefge", 8, Type, QString::fromUtf8("\u0301"), "abcdefge", 8},
        {"an accent typed with room for it", "abcdef", 6, Type, QString::fromUtf8("\u0301"), "abcdef\u0301", 7},
        {"a paste over all that starts like the text, its letter accented", "abcdefe", 7, PasteOverAll,
         "abcdefe" + QString::fromUtf8("\u0301") + "xyz", "abcdef", 6},
        {"a paste over all whose emoji differs from the text's in its second half", "abc" + e4, 5, PasteOverAll,
         "abc" + QString::fromUtf8("\U0001F601") + "xx", "abc" + QString::fromUtf8("\U0001F601") + "x", 6},
    };
    for (const Case &c : cases) {
        QLineEdit e;
        e.setValidator(new Utf8BoundValidator(8, &e));
        e.setText(c.start);
        e.setCursorPosition(c.cursor);
        if (c.action == Type) {
            typeText(&e, c.input);
        } else {
            if (c.action == PasteOverAll)
                QTest::keySequence(&e, QKeySequence::SelectAll);
            QGuiApplication::clipboard()->setText(c.input);
            QTest::keySequence(&e, QKeySequence::Paste);
        }
        EXPECT_EQ(e.text(), c.text) << c.what;
        EXPECT_EQ(e.cursorPosition(), c.cursorAfter) << c.what;
        EXPECT_LE(e.text().toUtf8().size(), 8) << c.what;
    }
}

TEST(Utf8BoundValidator, ATooLongTextKeepsItsFirstWholeCharacters)
{
    QLineEdit e;
    e.setValidator(new Utf8BoundValidator(8, &e));
    e.setText(e3 + e3 + e3);
    EXPECT_EQ(e.text(), e3 + e3);
    e.setText("abcdefg" + e4);
    EXPECT_EQ(e.text(), "abcdefg");
    e.setText("abcdef" + eAcute);
    EXPECT_EQ(e.text(), "abcdef");
    e.setText("abcd" + flag);
    EXPECT_EQ(e.text(), "abcd");
    e.setText("x" + eAcute + flag);
    EXPECT_EQ(e.text(), "x" + eAcute);
    // Set over a text it starts like: the old text is gone, so its last letter is not kept
    // apart from the accent that follows it.
    e.setText("abcdefe");
    e.setText("abcdefe" + QString::fromUtf8("\u0301") + "xyz");
    EXPECT_EQ(e.text(), "abcdef");

    // Checked with the cursor before more than the bound: the end goes, the cursor stays.
    QString text = "a" + e4 + e4 + "b";
    int pos = 1;
    EXPECT_EQ(e.validator()->validate(text, pos), QValidator::Acceptable);
    EXPECT_EQ(text, "a" + e4);
    EXPECT_EQ(pos, 1);

    // Without an editor to follow, what the new text has in common with the last held one is
    // held, never half of a surrogate pair: two emoji that share their first half.
    Utf8BoundValidator bare(8, nullptr);
    QString held = "abc" + e4;
    pos = int(held.size());
    EXPECT_EQ(bare.validate(held, pos), QValidator::Acceptable);
    QString pasted = "abc" + QString::fromUtf8("\U0001F601") + "xx";
    pos = int(pasted.size());
    EXPECT_EQ(bare.validate(pasted, pos), QValidator::Acceptable);
    EXPECT_EQ(pasted, "abc" + QString::fromUtf8("\U0001F601") + "x");
    EXPECT_EQ(pos, 6);
}
} // namespace

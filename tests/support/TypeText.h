#pragma once
// Typing into a widget as a keyboard of any layout does: one key press per character, each
// carrying its character (a surrogate pair in one press). QTest::keyClicks types Latin-1 only.

#include <QString>
#include <QTest>

inline void typeText(QWidget *widget, const QString &text)
{
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text.mid(i, n), Qt::NoModifier);
        i += n;
    }
}

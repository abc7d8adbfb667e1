#pragma once
// Holds a line editor's text to a bound in bytes of UTF-8, the bound a name is read back
// under (core/TextBound.h), so a name is saved as it is read at the next start. Text that
// would pass the bound loses the end of what stands before the cursor, whole characters as
// shown only (graphemes: a letter with its accents, a flag, an emoji sequence): a key typed
// into a full editor changes nothing, and a paste keeps the part that fits, as
// QLineEdit::setMaxLength does for characters. What the editor still holds of its text
// before the change is never cut: an accent typed onto a full editor's last letter is
// refused, the letter stays. Text the change replaced is not held: a paste over a selection
// (or setText) is cut like any other new text, at a character's edge. The validator follows
// its parent, when that is a QLineEdit, to know where a change begins (the selection, or the
// cursor); with any other parent only what the new text has in common with the last held
// text counts as held.

#include <QValidator>

class QLineEdit;

class Utf8BoundValidator final : public QValidator {
public:
    Utf8BoundValidator(qsizetype maxBytes, QObject *parent);

    qsizetype maxBytes() const { return maxBytes_; }
    State validate(QString &input, int &pos) const override;

private:
    // Where the next change of the editor's text can begin: the text before it stays.
    qsizetype editStart(QStringView changed) const;

    qsizetype maxBytes_;
    // The last text this validator let the editor hold.
    mutable QString held_;
    // The parent editor, and where its selection begins, or its cursor stands without one, as
    // last seen: a change replaces the selection or goes in at the cursor.
    const QLineEdit *editor_ = nullptr;
    qsizetype changeAt_ = 0;
};

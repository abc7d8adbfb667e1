#pragma once
// Holds a line editor's text to a bound in bytes of UTF-8, the bound a name is read back
// under (core/TextBound.h), so a name is saved as it is read at the next start. Text that
// would pass the bound loses the end of what stands before the cursor, whole characters as
// shown only (graphemes: a letter with its accents, a flag, an emoji sequence): a key typed
// into a full editor changes nothing, and a paste keeps the part that fits, as
// QLineEdit::setMaxLength does for characters. What the editor held before the change is
// never cut: an accent typed onto a full editor's last letter is refused, the letter stays.

#include <QValidator>

class Utf8BoundValidator final : public QValidator {
public:
    Utf8BoundValidator(qsizetype maxBytes, QObject *parent);

    qsizetype maxBytes() const { return maxBytes_; }
    State validate(QString &input, int &pos) const override;

private:
    qsizetype maxBytes_;
    // The last text this validator let the editor hold: its start, where the new text still
    // has it, is what stood before the change.
    mutable QString held_;
};

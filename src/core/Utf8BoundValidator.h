#pragma once
// Holds a line editor's text to a bound in bytes of UTF-8, the bound a name is read back
// under (core/TextBound.h), so a name is saved as it is read at the next start. Text that
// would pass the bound loses the end of what stands before the cursor, whole characters
// only: a key typed into a full editor changes nothing, and a paste keeps the part that
// fits, as QLineEdit::setMaxLength does for characters.

#include <QValidator>

class Utf8BoundValidator final : public QValidator {
public:
    Utf8BoundValidator(qsizetype maxBytes, QObject *parent);

    qsizetype maxBytes() const { return maxBytes_; }
    State validate(QString &input, int &pos) const override;

private:
    qsizetype maxBytes_;
};

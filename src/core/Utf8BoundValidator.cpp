#include "core/Utf8BoundValidator.h"

#include <QLineEdit>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {
// The end of the longest start of text that takes at most budget bytes of UTF-8 and ends at
// the edge of a grapheme, or at floor: never less than floor while text up to floor fits.
qsizetype fitWhole(QStringView text, qsizetype floor, qsizetype budget)
{
    qsizetype bytes = text.first(floor).toUtf8().size();
    if (bytes > budget)
        floor = bytes = 0;
    qsizetype kept = floor;
    QTextBoundaryFinder edges(QTextBoundaryFinder::Grapheme, text.constData(), text.size());
    edges.setPosition(floor);
    for (qsizetype edge = edges.toNextBoundary(); edge > kept; edge = edges.toNextBoundary()) {
        bytes += text.sliced(kept, edge - kept).toUtf8().size();
        if (bytes > budget)
            break;
        kept = edge;
    }
    return kept;
}

// How many characters at the start of a and b are the same, never half a surrogate pair.
qsizetype samePrefix(QStringView a, QStringView b)
{
    const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    qsizetype n = ia - a.begin();
    if (n > 0 && a[n - 1].isHighSurrogate())
        --n;
    return n;
}
} // namespace

Utf8BoundValidator::Utf8BoundValidator(qsizetype maxBytes, QObject *parent)
    : QValidator(parent), maxBytes_(std::max<qsizetype>(maxBytes, 0)), editor_(qobject_cast<QLineEdit *>(parent))
{
    if (!editor_)
        return;
    held_ = editor_->text();
    // Both signals come once a change has been checked, so between changes changeAt_ says
    // where the next one begins.
    const auto follow = [this] {
        changeAt_ = editor_->hasSelectedText() ? editor_->selectionStart() : editor_->cursorPosition();
    };
    follow();
    connect(editor_, &QLineEdit::selectionChanged, this, follow);
    connect(editor_, &QLineEdit::cursorPositionChanged, this, follow);
}

qsizetype Utf8BoundValidator::editStart(QStringView changed) const
{
    const qsizetype same = samePrefix(changed, held_);
    if (!editor_)
        return same;
    // QLineEdit::setText clears the editor's undo history before the new text is checked, and
    // every change the user makes is on it: with nothing to undo, the whole text was set.
    if (!editor_->isUndoAvailable())
        return 0;
    return std::min(same, changeAt_);
}

QValidator::State Utf8BoundValidator::validate(QString &input, int &pos) const
{
    if (input.toUtf8().size() <= maxBytes_) {
        held_ = input;
        return Acceptable;
    }
    qsizetype at = std::clamp<qsizetype>(pos, 0, input.size());
    if (at > 0 && at < input.size() && input[at - 1].isHighSurrogate() && input[at].isLowSurrogate())
        --at;
    const qsizetype afterBytes = QStringView(input).sliced(at).toUtf8().size();
    if (afterBytes > maxBytes_) {
        // What follows the cursor alone passes the bound: the text keeps its first graphemes.
        input.truncate(fitWhole(input, 0, maxBytes_));
        pos = int(std::min<qsizetype>(pos, input.size()));
    } else {
        // The change went in before the cursor: it loses its end, whole graphemes at a time,
        // down to what the editor still holds before it at the most.
        const QStringView before = QStringView(input).first(at);
        const qsizetype kept = fitWhole(before, editStart(before), maxBytes_ - afterBytes);
        input.remove(kept, at - kept);
        pos = int(kept);
    }
    held_ = input;
    return Acceptable;
}

#include "core/Utf8BoundValidator.h"

#include "core/TextBound.h"

#include <algorithm>

Utf8BoundValidator::Utf8BoundValidator(qsizetype maxBytes, QObject *parent)
    : QValidator(parent), maxBytes_(std::max<qsizetype>(maxBytes, 0))
{
}

QValidator::State Utf8BoundValidator::validate(QString &input, int &pos) const
{
    const QByteArray whole = input.toUtf8();
    if (whole.size() <= maxBytes_)
        return Acceptable;
    qsizetype at = std::clamp<qsizetype>(pos, 0, input.size());
    if (at > 0 && at < input.size() && input[at - 1].isHighSurrogate() && input[at].isLowSurrogate())
        --at;
    const qsizetype afterBytes = QStringView(input).sliced(at).toUtf8().size();
    if (afterBytes > maxBytes_) {
        // What follows the cursor alone passes the bound: the text keeps its first bytes.
        input.truncate(QString::fromUtf8(KdTextBound::cutUtf8(whole, maxBytes_)).size());
        pos = int(std::min<qsizetype>(pos, input.size()));
        return Acceptable;
    }
    // Each character of the text before the cursor reads back from its UTF-8 as one
    // character of the same length, so the length of the cut, read back, counts what it keeps.
    const QByteArray before = QStringView(input).first(at).toUtf8();
    const qsizetype kept = QString::fromUtf8(KdTextBound::cutUtf8(before, maxBytes_ - afterBytes)).size();
    input.remove(kept, at - kept);
    pos = int(kept);
    return Acceptable;
}

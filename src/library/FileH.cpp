#include "library/FileH.h"

namespace FileH {
QString checkFileName(const QString &text)
{
    QString s = text;
    for (QChar &c : s) {
        switch (c.unicode()) {
        case '/': case '\\': case '|': case '.': case ',': case ':': case ';':
            c = QLatin1Char(' ');
            break;
        default:
            break;
        }
    }
    // Only spaces are removed around it, as the name may carry other blanks on purpose.
    qsizetype b = 0, e = s.size();
    while (b < e && s.at(b) == QLatin1Char(' '))
        ++b;
    while (e > b && s.at(e - 1) == QLatin1Char(' '))
        --e;
    return s.mid(b, e - b);
}
}

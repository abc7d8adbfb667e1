#include "library/QRN_FileM_Module.h"

namespace QRN_FileM_Module {
QByteArray NameStr(const QByteArray &text, std::int64_t n)
{
    if (n <= 0)
        return {};
    if (text.size() >= n)
        return text.left(n);
    return text + QByteArray(n - text.size(), ' ');
}
}

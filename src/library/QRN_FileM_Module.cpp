#include "library/QRN_FileM_Module.h"

#include "params/NameAlphabet.h"

namespace QRN_FileM_Module {
QByteArray NameStr(const QByteArray &text, std::int64_t n)
{
    if (n <= 0)
        return {};
    if (text.size() >= n)
        return text.left(n);
    return text + QByteArray(n - text.size(), ' ');
}

QByteArray VerifyName(const QByteArray &text)
{
    QByteArray name = NameStr(text, 13);
    // An unknown byte maps to index 0, which is the space.
    for (char &c : name)
        c = KD_Module::NameCharByte(KD_Module::NameCharIndex(static_cast<std::uint8_t>(c)));
    return name;
}
}

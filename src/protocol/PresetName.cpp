#include "protocol/PresetName.h"

#include "params/NameAlphabet.h"

namespace QRN_FileM_Module {
QByteArray NameStr(const QByteArray &text, std::int64_t n)
{
    if (n <= 0)
        return QByteArray();
    if (text.size() >= n)
        return text.left(n);
    return text + QByteArray(n - text.size(), ' ');
}

QByteArray VerifyName(const QByteArray &text)
{
    QByteArray name = NameStr(text, 13);
    for (char &c : name) {
        // Index 0 is the space itself, so a byte outside the alphabet becomes a space.
        c = KD_Module::NameCharByte(KD_Module::NameCharIndex(static_cast<std::uint8_t>(c)));
    }
    return name;
}
} // namespace QRN_FileM_Module

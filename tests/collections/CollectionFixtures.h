#pragma once
// Banks whose slots all differ, so a shifted slot or bank shows.

#include <QByteArray>

namespace CollectionFixtures {
// A bank of 100 whole images; every byte below 0x80 and depending on bank and slot.
inline QByteArray bank(int seed)
{
    QByteArray b(16900, '\0');
    for (int i = 0; i < b.size(); ++i)
        b[i] = char((i * 7 + seed * 31 + i / 169 * 13) % 0x70);
    return b;
}

inline QByteArray file(const QList<QByteArray> &banks, const QByteArray &names)
{
    QByteArray f;
    for (const QByteArray &b : banks)
        f += b;
    return f + "endofbanks" + names;
}
}

/*
 * Reads and writes the collection file as whole banks, then the marker, then the name lines. parse
 * counts banks from the marker's offset and fills absent names with numbered defaults. serialize
 * writes the same layout back.
 */
#include "collections/CollectionFormat.h"

#include "core/TextBound.h"

#include <QByteArrayView>

namespace CollectionFormat {
namespace {
const QByteArrayView marker(Marker, MarkerSize);

qsizetype findMarker(const QByteArray &file)
{
    // Checking the boundaries first keeps a marker-like run inside bank data from ending the list
    // early; a marker at 33800 gives two banks.
    for (qsizetype at = BankSize; at + MarkerSize <= file.size(); at += BankSize)
        if (QByteArrayView(file).sliced(at, MarkerSize) == marker)
            return at;
    // Fallback: the first occurrence anywhere. A marker at 20000 gives count 1, and the partial
    // second bank is dropped.
    return file.indexOf(marker);
}

// The bank index is zero-based: index 0 gives "BANK 1".
QByteArray numberedName(qsizetype bank) { return "BANK " + QByteArray::number(bank + 1); }
} // namespace

Parsed parse(const QByteArray &file)
{
    Parsed out;
    if (file.size() < BankSize)
        return out;
    const qsizetype at = findMarker(file);
    // A missing marker (-1), or one inside the first bank, refuses the file.
    if (at < BankSize)
        return out;
    const qsizetype count = at / BankSize;
    if (count > MaxBanks) {
        out.overLimit = true;
        return out;
    }
    Collection c;
    c.banks.reserve(count);
    c.names.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        c.banks.append(file.sliced(i * BankSize, BankSize));

    qsizetype s = at + MarkerSize;
    while (c.names.size() < count) {
        // With no CR left, the loop stops and the remaining banks are given numbered names below.
        const qsizetype cr = file.indexOf('\r', s);
        if (cr < 0)
            break;
        // An empty line (CR right at s) takes the numbered default.
        c.names.append(cr == s ? numberedName(c.names.size())
                               : KdTextBound::cutUtf8(QByteArrayView(file).sliced(s, cr - s), KdTextBound::NameBytes).toByteArray());
        s = cr + 1;
        if (s < file.size() && file.at(s) == '\n')
            ++s;
    }
    while (c.names.size() < count)
        c.names.append(numberedName(c.names.size()));
    out.collection = std::move(c);
    return out;
}

QByteArray serialize(const Collection &collection)
{
    if (collection.banks.isEmpty())
        return {};
    // Each name adds its bytes plus CR LF; names beyond the banks are written too.
    qsizetype size = qsizetype(collection.banks.size()) * BankSize + MarkerSize;
    for (const QByteArray &name : collection.names)
        size += name.size() + 2;
    QByteArray out;
    out.reserve(size);
    for (const QByteArray &bank : collection.banks)
        out.append(bank);
    out.append(marker);
    for (const QByteArray &name : collection.names) {
        out.append(name);
        out.append("\r\n", 2);
    }
    return out;
}
}

#pragma once
// The bank collection file: the bank images back to back (16900 bytes each), the marker
// "endofbanks", then one name line per bank ended by CR LF. No header, count or checksum.
// Pure: parse and serialize over bytes.

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace CollectionFormat {
inline constexpr int BankSize = 16900;
inline constexpr int MaxBanks = 1001;
inline constexpr char Marker[] = "endofbanks";
inline constexpr int MarkerSize = 10;

struct Collection {
    QList<QByteArray> banks;   // each exactly BankSize bytes
    QList<QByteArray> names;   // one per bank, raw bytes, never holding CR
};

struct Parsed {
    std::optional<Collection> collection;   // empty when refused
    bool overLimit = false;                 // refused for holding more than MaxBanks banks
};

// The marker is first looked for at the bank boundaries k * BankSize (k >= 1); only when
// none stands there does its first occurrence count, which must begin at BankSize or later.
// An incomplete last bank is ignored. At most one name per bank is read; the byte after a
// CR is skipped only when it is LF; an empty or missing name line reads "BANK n"; a name
// longer than KdTextBound::NameBytes is cut to it (the next name still starts after its CR).
Parsed parse(const QByteArray &file);

// The file for a collection of at least one bank; empty for none.
QByteArray serialize(const Collection &collection);
}

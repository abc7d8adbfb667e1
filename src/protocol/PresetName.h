#pragma once
// The byte-level name helpers of preset records, bank and library files and the rename
// paths: fitting a text to a length and keeping a name inside the preset-name alphabet.

#include <QByteArray>
#include <cstdint>

namespace QRN_FileM_Module {
// The text padded with spaces or cut to n bytes.
QByteArray NameStr(const QByteArray &text, std::int64_t n);
// A 13-byte preset name: NameStr(text, 13) with every byte outside the name alphabet
// replaced by a space.
QByteArray VerifyName(const QByteArray &text);
}

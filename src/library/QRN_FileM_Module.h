#pragma once
// Name helpers shared by the preset record, the rename paths and the file writers.
// Texts are handled as bytes: lengths and positions count bytes, not characters.

#include <QByteArray>
#include <cstdint>

namespace QRN_FileM_Module {
// The text fitted to exactly n bytes: spaces appended to a shorter text, a longer one cut
// after its n-th byte.
QByteArray NameStr(const QByteArray &text, std::int64_t n);
// A 13-byte preset name: the text fitted to 13 bytes, then every byte that is not a
// character of the name alphabet (compared exactly, case-sensitive) replaced by a space.
QByteArray VerifyName(const QByteArray &text);
}

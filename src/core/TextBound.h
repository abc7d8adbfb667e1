#pragma once
// How long a text read from a file may be. Names and lines the program reads from its own
// files end up in labels, grid cells and menus; a longer text is cut when it is read, so no
// window ever measures or draws more than these bounds. Bounds are in bytes of UTF-8 text.

#include <QByteArrayView>

namespace KdTextBound {
// A name shown in a label: a category name, a collection's bank name. 256 bytes hold any
// file name (255 bytes at most on Linux and macOS, which the collection takes as the name
// of a bank loaded from a file) and far more than any label, cell or menu shows.
inline constexpr qsizetype NameBytes = 256;
// Any other line of a settings file: 4096 bytes hold any path the system takes (PATH_MAX:
// 4096 on Linux, 1024 on macOS) and any MIDI port name (a full JACK port name is at most
// 320 bytes).
inline constexpr qsizetype LineBytes = 4096;

// The first bytes of text, at most maxBytes of them, never ending inside a UTF-8 character.
inline QByteArrayView cutUtf8(QByteArrayView text, qsizetype maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    qsizetype n = maxBytes;
    // text[n] is the first byte left out: while it continues a character (10xxxxxx), that
    // character's first bytes go too. A character has at most three continuation bytes.
    for (int k = 0; k < 3 && n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80; ++k)
        --n;
    return text.first(n);
}
} // namespace KdTextBound

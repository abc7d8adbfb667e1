// The on-screen piano's pictures: the keyboard with every key up, the pressed keys that
// are laid over it, the two wheel pointers and the window's emblem. The geometry is the
// piano's hit test (keyboard/PianoZone.h): F at x 0, 124 pixels an octave, black keys down
// to row 62. Shapes and gradients only; BMPs opaque, PNGs with alpha.

#include "ArtRegistry.h"
#include "keyboard/PianoZone.h"

#include <QLinearGradient>
#include <QPainter>

namespace {
using namespace PianoKeys;
constexpr int KeysW = 460;
constexpr int KeysH = 86;
constexpr int BlackH = BlackBottom + 1;   // rows 0..62
constexpr int LipH = 6;                   // the darker front edge of a white key
const QColor Ground(0x29, 0x29, 0x29);
const QColor Separator(88, 82, 74);

// First and last pixel of each white key in an octave (the last is its separator). They
// follow the hit test except at the B|C and C|D boundaries, which sit one column left and
// right, where the pressed B (shared with E) and the pressed D (drawn from 91) end and
// begin: a pressed key then leaves no strip of the key at rest showing beside it.
struct Span {
    int first, last;
};
constexpr Span WhiteSpans[7] = {{0, 18}, {19, 36}, {37, 54}, {55, 71}, {72, 90}, {91, 107}, {108, 123}};
constexpr int BlackFirst[5] = {10, 30, 50, 82, 102};
constexpr int BlackW = 11;

void whiteFace(QPainter &g, int x, int w, bool pressed)
{
    QLinearGradient face(0, 0, 0, KeysH);
    if (pressed) {
        face.setColorAt(0.0, QColor(250, 206, 150));
        face.setColorAt(1.0, QColor(226, 150, 80));
    } else {
        face.setColorAt(0.0, QColor(255, 252, 240));
        face.setColorAt(1.0, QColor(228, 221, 203));
    }
    g.fillRect(x, 0, w, KeysH - LipH, face);
    g.fillRect(x, KeysH - LipH, w, LipH, pressed ? QColor(180, 110, 50) : QColor(192, 184, 166));
    g.fillRect(x, KeysH - LipH, w, 1, pressed ? QColor(150, 90, 40) : QColor(170, 162, 146));
}

void blackKey(QPainter &g, int x, bool pressed)
{
    QLinearGradient body(0, 0, 0, BlackH);
    body.setColorAt(0.0, pressed ? QColor(150, 84, 24) : QColor(58, 58, 62));
    body.setColorAt(1.0, pressed ? QColor(90, 46, 10) : QColor(14, 14, 16));
    g.fillRect(x, 0, BlackW, BlackH, body);
    // Bevel: lit top face and left wall, darker front.
    g.fillRect(x + 2, 0, BlackW - 4, BlackH - 8, pressed ? QColor(176, 104, 36) : QColor(76, 76, 82));
    g.fillRect(x + 1, 0, 1, BlackH - 6, pressed ? QColor(200, 130, 60) : QColor(110, 110, 118));
    g.fillRect(x, BlackH - 6, BlackW, 6, pressed ? QColor(70, 36, 8) : QColor(6, 6, 8));
    g.fillRect(x + 2, BlackH - 8, BlackW - 4, 1, pressed ? QColor(220, 150, 80) : QColor(130, 130, 138));
}

// A pressed white key: face from column 0 to w - 1, the last column a separator,
// transparent where a black key covers it (columns given, rows 0..62) and in clear columns.
QImage pressedWhite(int w, std::initializer_list<std::pair<int, int>> blackCols, std::initializer_list<int> clear)
{
    QImage img(w, KeysH, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter g(&img);
    whiteFace(g, 0, w - 1, true);
    g.fillRect(w - 1, 0, 1, KeysH, Separator);
    g.setCompositionMode(QPainter::CompositionMode_Clear);
    for (auto [a, b] : blackCols)
        g.fillRect(a, 0, b - a + 1, BlackH, Qt::transparent);
    for (int c : clear)
        g.fillRect(c, 0, 1, KeysH, Qt::transparent);
    return img;
}
} // namespace

KD_ART_PICTURE("PianoBitmap.bmp")
{
    QImage img(KeysW, KeysH, QImage::Format_RGB32);
    img.fill(Ground);
    QPainter g(&img);
    for (int base = 0; base < KeysW; base += OctaveWidth)
        for (const Span &s : WhiteSpans) {
            if (base + s.first >= KeysW)
                break;
            const int last = std::min(base + s.last, KeysW - 1);
            whiteFace(g, base + s.first, last - base - s.first, false);
            g.fillRect(last, 0, 1, KeysH, Separator);
        }
    for (int base = 0; base < KeysW; base += OctaveWidth)
        for (int b : BlackFirst)
            if (base + b + BlackW <= KeysW - 10)   // no C# beside the closing C
                blackKey(g, base + b, false);
    return img;
}

KD_ART_PICTURE("keySH.bmp")
{
    QImage img(BlackW, BlackH, QImage::Format_RGB32);
    img.fill(Ground);
    QPainter g(&img);
    blackKey(g, 0, true);
    return img;
}

// F at 0 and C at 72: the black key on the right starts 10 columns in.
KD_ART_PICTURE("keyCM.png") { return pressedWhite(18, {{10, 17}}, {}); }
// G at 19 and D at 91: black keys reach column 1 and start at column 11.
KD_ART_PICTURE("keyDM.png") { return pressedWhite(17, {{0, 1}, {11, 16}}, {}); }
// A at 36: G# to column 4, A# from column 14.
KD_ART_PICTURE("keyAM.png") { return pressedWhite(19, {{0, 4}, {14, 18}}, {0}); }
// B at 54 and E at 107: the black key on the left reaches column 6; none on the right.
KD_ART_PICTURE("keyBM.png") { return pressedWhite(17, {{0, 6}}, {0}); }

// The closing C at 443: column 0 is the B's separator.
KD_ART_PICTURE("keyCW.bmp")
{
    constexpr int W = KeysW - (3 * OctaveWidth + 71);
    QImage img(W, KeysH, QImage::Format_RGB32);
    img.fill(Ground);
    QPainter g(&img);
    g.fillRect(0, 0, 1, KeysH, Separator);
    whiteFace(g, 1, W - 1, true);
    return img;
}

// The pitch wheel's rest mark: a small triangle pointing right at mid-height.
KD_ART_PICTURE("PianoarrS.bmp")
{
    QImage img(8, 90, QImage::Format_RGB32);
    img.fill(Ground);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(255, 157, 60));
    g.drawPolygon(QPolygonF({QPointF(1, 40), QPointF(7, 45), QPointF(1, 50)}));
    return img;
}

// The modulation scale: a slim wedge that widens toward the top.
KD_ART_PICTURE("PianoarrL.bmp")
{
    QImage img(12, 90, QImage::Format_RGB32);
    img.fill(Ground);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, 90);
    fill.setColorAt(0.0, QColor(255, 157, 60));
    fill.setColorAt(1.0, QColor(110, 70, 30));
    g.setPen(Qt::NoPen);
    g.setBrush(fill);
    g.drawPolygon(QPolygonF({QPointF(1, 2), QPointF(10, 2), QPointF(2, 88), QPointF(1, 88)}));
    return img;
}

// The window's emblem: three keys of rising height in a rounded frame.
KD_ART_PICTURE("PianoVost.bmp")
{
    QImage img(44, 14, QImage::Format_RGB32);
    img.fill(Ground);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(255, 157, 60), 1));
    g.setBrush(Qt::NoBrush);
    g.drawRoundedRect(QRectF(0.5, 0.5, 43, 13), 4, 4);
    for (int i = 0; i < 5; ++i) {
        const int h = 4 + i * 1;
        g.fillRect(8 + i * 6, 11 - h, 4, h, i % 2 ? QColor(200, 200, 205) : QColor(255, 157, 60));
    }
    return img;
}

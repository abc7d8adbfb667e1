#pragma once
// What the screenshot programs share: a varied sound on the panels, waiting for the
// windows to settle, and saving a grab (from the X screen under xcb, so window frames and
// pop-ups show; from the widget elsewhere).

#include "core/GlobalState.h"
#include "params/ParamStore.h"

#include <QApplication>
#include <QColor>
#include <QElapsedTimer>
#include <QPalette>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <cstdio>
#include <iterator>
#include <utility>

namespace ScreenshotKit {
// Knobs across their sweep and every switch and selector off its first value.
inline void fillSound()
{
    const int knobs[] = {25, 91, 61, 63, 65, 69, 71, 73, 75, 77, 79, 81, 83, 43, 45, 47, 49, 51, 53, 55, 57};
    // Shown values across the sweep; the model stores knobs inverted.
    const int shown[] = {20000, 41000, 0, 52000, 9000, 33000, 61000, 26000, 47000, 30000, 14000,
                         38000, 5000, 4000, 22000, 45000, 18000, 1500, 27000, 30000, 12000};
    for (std::size_t i = 0; i < std::size(knobs); ++i)
        KD_Module::set_MParV(knobs[i], 65535 - shown[i]);
    const std::pair<int, int> values[] = {
        {16, 2}, {17, 1}, {18, 1}, {19, 2}, {203, 3}, {213, 2}, {200, 1}, {201, 0}, {204, 2}, {207, 0},
        {208, 1}, {209, 0}, {550, 1}, {602, 1}, {603, 1}, {206, 12}, {211, 6}, {212, 2}, {214, 3}, {551, 2},
        {552, 9}, {553, 32}, {604, 1}, {605, 9}, {606, 2}, {607, 0}, {608, 1}, {609, 1200}, {20, 3}};
    for (auto [id, v] : values)
        KD_Module::set_MParV(id, v);
    A_____A::KD_Name = QStringLiteral("Brass Lead 4");
    A_____A::BITRES = 512;
}

// A dark system appearance: the palette the windows see when the desktop is dark.
inline QPalette darkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x32, 0x32, 0x32));
    p.setColor(QPalette::WindowText, QColor(0xE8, 0xE8, 0xE8));
    p.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
    p.setColor(QPalette::AlternateBase, QColor(0x2A, 0x2A, 0x2A));
    p.setColor(QPalette::Text, QColor(0xE8, 0xE8, 0xE8));
    p.setColor(QPalette::Button, QColor(0x45, 0x45, 0x45));
    p.setColor(QPalette::ButtonText, QColor(0xE8, 0xE8, 0xE8));
    p.setColor(QPalette::Highlight, QColor(0x2F, 0x65, 0xCA));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

// Runs the event loop for ms milliseconds.
inline void settle(int ms = 800)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
}

// A widget's rectangle on the screen.
inline QRect frameOf(QWidget *w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// Settles, then saves the screen's area (xcb) or the widget's grab to file.
inline bool save(QWidget *w, QRect area, const QString &file)
{
    settle();
    QPixmap shot;
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        shot = QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    else
        shot = w->grab();
    const bool ok = shot.save(file);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(file));
    return ok;
}
} // namespace ScreenshotKit

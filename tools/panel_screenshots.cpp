// Opens the compact and the large panel in real windows with the generated pictures and
// the real value display, in both colour schemes, and saves what the screen shows.
//   panel_screenshots <output folder>
// Under an X server the pictures come from the screen itself; on the offscreen platform
// each window is grabbed instead.

#include "core/GlobalState.h"
#include "panel/KD_Class.h"
#include "params/ParamStore.h"

#include "ScreenshotKit.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {
using ScreenshotKit::fillSound;

bool waitExposed(QWidget &w)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 1500)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    return true;
}

bool shoot(bool small, int width, int colour, const QString &file)
{
    A_____A::KdColor = colour;
    QWidget window;
    window.setWindowTitle(QStringLiteral("Kestle Dorran panel"));
    window.setWindowFlags(Qt::FramelessWindowHint);
    window.setStyleSheet(QStringLiteral("background:#000"));
    KD_Class *panel = small ? new KD_Class(true, 10, QRect(0, 0, 600, 310), &window)
                            : new KD_Class(false, 10, QRect(0, 19, 601, 317), &window);
    panel->Resize(width);
    const QRect area = panel->geometry();
    window.move(0, 0);
    window.resize(area.right() + 1, area.bottom() + 1);
    panel->DisplayVost();
    window.show();
    waitExposed(window);
    QImage shot;
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        QScreen *screen = QGuiApplication::primaryScreen();
        const QPoint at = panel->mapToGlobal(QPoint(0, 0));
        shot = screen->grabWindow(0, at.x(), at.y(), area.width(), area.height()).toImage();
    } else {
        shot = panel->grab().toImage();
    }
    const bool ok = !shot.isNull() && shot.save(file);
    std::printf("%s %s (%dx%d)\n", ok ? "wrote" : "could not write", qPrintable(file), shot.width(), shot.height());
    return ok;
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(out);
    fillSound();
    bool ok = true;
    for (int colour : {1, 0}) {
        const QString scheme = colour == 1 ? QStringLiteral("blue") : QStringLiteral("orange");
        ok &= shoot(false, 1016, colour, out + QStringLiteral("/panel-large-1016-%1.png").arg(scheme));
        ok &= shoot(false, 2032, colour, out + QStringLiteral("/panel-large-2032-%1.png").arg(scheme));
        ok &= shoot(true, 600, colour, out + QStringLiteral("/panel-compact-600-%1.png").arg(scheme));
    }
    return ok ? 0 : 1;
}

// Opens the editing window with a varied sound and a preset name, in both colour schemes,
// with Options > Resolution open, at about 800 wide, its top bar with a button lit, and the
// keyboard's two wheels at bottom, centre and top, and saves what the screen shows.
//   editor_screenshots <output folder>
// Under an X server the pictures come from the screen itself (so open menus are in them);
// on the offscreen platform each window is grabbed instead.

#include "core/GlobalState.h"
#include "editor/KDEDIT.h"
#include "editor/Parameter.h"
#include "editor/PanelColours.h"
#include "editor/VostBarClass.h"
#include "panel/KD_Class.h"
#include "params/ParamStore.h"
#include "params/ParamTables.h"

#include "ScreenshotKit.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <cstdio>

namespace {
using ScreenshotKit::save;
using ScreenshotKit::settle;

void fillSound()
{
    ScreenshotKit::fillSound();
    A_____A::CurrentPrgName = QStringLiteral("P-07  Brass Lead 4     Brass");
}

KDEDIT *open(int colour)
{
    A_____A::KdColor = colour;
    KDEDIT *w = KDEDIT::instance();
    w->move(0, 0);
    w->KDC()->DisplayVost();
    w->KDC()->SetLCD(A_____A::KD_Name, true);
    w->raise();
    w->activateWindow();
    settle();
    return w;
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(out);
    KD_Module::Load_Dorran();
    ZZZZA::MacX = true;
    fillSound();
    bool ok = true;

    for (int colour : {1, 0}) {
        KDEDIT *w = open(colour);
        const QString scheme = colour == 1 ? QStringLiteral("blue") : QStringLiteral("orange");
        ok &= save(w, w->frameGeometry(), out + QStringLiteral("/edit-window-%1.png").arg(scheme));
        if (colour == 1) {
            // Options > Resolution open.
            QMenu *options = w->menuItem(QStringLiteral("OptionsMenu"))->menu();
            QMenu *resolution = w->menuItem(QStringLiteral("OptionsResolution"))->menu();
            const QRect head = w->menuBar()->actionGeometry(options->menuAction());
            options->popup(w->menuBar()->mapToGlobal(head.bottomLeft()));
            settle(300);
            const QRect sub = options->actionGeometry(resolution->menuAction());
            options->setActiveAction(resolution->menuAction());
            resolution->popup(options->mapToGlobal(sub.topRight()));
            ok &= save(w, QRect(0, 0, 600, 200), out + QStringLiteral("/edit-window-resolution-menu.png"));
            resolution->hide();
            options->hide();

            // The top bar with "Pot Map" lit.
            QMouseEvent move(QEvent::MouseMove, QPointF(760, 10), w->VornBarC()->mapToGlobal(QPointF(760, 10)),
                             Qt::NoButton, Qt::NoButton, {});
            QApplication::sendEvent(w->VornBarC(), &move);
            const QPoint bar = w->VornBarC()->mapToGlobal(QPoint(0, 0));
            ok &= save(w->VornBarC(), QRect(bar, QSize(1000, 20)), out + QStringLiteral("/edit-bar-highlight.png"));

            // About 800 wide.
            w->resize(800, w->height());
            settle();
            ok &= save(w, w->frameGeometry(), out + QStringLiteral("/edit-window-800.png"));
        }
        w->close();
        settle(200);
    }

    // The two wheels at bottom, centre and top on the keyboard's ground.
    QWidget ground;
    ground.setStyleSheet(QStringLiteral("background:#292929"));
    ground.setAttribute(Qt::WA_StyledBackground);
    ground.resize(3 * 60 + 20, 110);
    const std::int64_t values[] = {0, 64, 127};
    for (int i = 0; i < 3; ++i) {
        auto *mod = new Parameter(30, 0, 127, &ground);
        auto *pitch = new Parameter(31, 0, 127, &ground);
        mod->move(20 + 60 * i, 10);
        pitch->move(44 + 60 * i, 10);
        mod->SetValue(values[i]);
        pitch->SetValue(values[i]);
    }
    ground.move(0, 0);
    ground.show();
    ok &= save(&ground, ground.frameGeometry(), out + QStringLiteral("/wheels.png"));
    return ok ? 0 : 1;
}

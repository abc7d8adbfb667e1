// Opens the Mirrane Banks window on a collection of several named banks and the Write
// Preset window, and saves what the screen shows: the mirrane view with several rows
// selected and a status text, the factory view, each of the three menus in both views,
// the preset menu, the Write window on each page, and a tall and a short window.
//   collections_screenshots <output folder>
// Run with KD_PREFS_DIR pointing at a fresh folder. Under an X server the pictures come
// from the screen itself (so open menus are in them); offscreen each window is grabbed.

#include "collections/CollectionLists.h"
#include "collections/MirrSnd.h"
#include "collections/Mirrane_control.h"
#include "collections/MirraneClass.h"
#include "collections/writesnd.h"
#include "collections/WritePages.h"
#include "core/GlobalState.h"
#include "core/QtDialogs.h"
#include "library/LibraryFiles.h"
#include "params/ParamTables.h"
#include "protocol/KD_Protocol.h"
#include "protocol/PresetState.h"

#include "ScreenshotKit.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QKeyEvent>
#include <cstdio>

namespace {
using ScreenshotKit::save;
using ScreenshotKit::settle;

QByteArray namedBank(const QStringList &names)
{
    // Builds a 100-preset bank by naming each slot from the list, in turn, plus its number, with
    // categories cycling 0..23. With four names, slot 5 becomes "Sync Lead 5" in category 5. The
    // list must not be empty, or the modulo divides by zero.
    QByteArray bank;
    for (int s = 0; s < 100; ++s) {
        Vost_Prog p;
        p.INITIALIZE();
        p.SetName(names[s % names.size()] + QStringLiteral(" %1").arg(s));
        p.SetCat(s % 24);
        bank += p.Data;
    }
    return bank;
}

bool shootMenu(MirrSnd *w, const char *menuName, const QString &file)
{
    // Pops the named menu under its menu-bar title and grabs 480×420 from the window's corner so
    // the drop-down is in the picture. It then hides the menu so the next shot starts closed.
    QMenu *menu = w->menuItem(QString::fromLatin1(menuName))->menu();
    const QRect head = w->menuBar()->actionGeometry(menu->menuAction());
    menu->popup(w->menuBar()->mapToGlobal(head.bottomLeft()));
    settle(300);
    const QRect area(w->frameGeometry().topLeft(), QSize(480, 420));
    const bool ok = save(w, area, file);
    menu->hide();
    settle(200);
    return ok;
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QtDialogs dialogs;
    Dialogs::install(&dialogs);
    // The output folder is the first argument, or "screenshots" if none is given.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(out);
    KD_Module::Load_Dorran();
    A_____A::KDModel = 1;
    A_____A::QHEAD = QByteArray("\xF0\x04\x05", 3);
    ZZZZA::MacX = true;
    ScreenshotKit::fillSound();
    const char *categories[] = {"Lead", "Bass", "Pad", "Brass", "Strings", "Keys", "Organ", "Bells",
                                "Soft Bass", "Sync", "Arp", "FX", "Noise", "Drone", "Pluck", "Vocal",
                                "Poly", "Mono", "Sweep", "Drum", "Perc", "Seq", "Texture", "User"};
    // These fill the 24 category labels that SetCat(s % 24) indexes.
    for (int c = 0; c < 24; ++c)
        A_____A::CatLabel[c] = QString::fromLatin1(categories[c]);
    {
        // This panel sound goes through UnPackVost, so the panels show its name and category 3,
        // "Brass".
        Vost_Prog panel;
        panel.INITIALIZE();
        panel.SetName(QStringLiteral("Brass Lead 4"));
        panel.SetCat(3);
        KD_Module::UnPackVost(panel.Data);
    }
    for (int i = 0; i < 100; ++i) {
        A_____A::VOST_PRG[i].INITIALIZE();
        A_____A::VOST_PRG[i].SetName(QStringLiteral("User %1").arg(i));
    }
    FileH::createMrC();
    MirraneClass &m = *FileH::MrC;
    m.add_Bank(namedBank({"Warm Pad", "Sync Lead", "Acid Bass", "Bells"}), "Studio Favourites");
    m.add_Bank(namedBank({"Live Brass", "Solo Saw", "Sub Drone"}), "Live Set 2026");
    m.add_Bank(namedBank({"FX Sweep", "Noise Hit"}), "Sound Design");
    m.add_Bank(namedBank({"Arp Pluck"}), "Arpeggios");
    m.mirr_BANK = 1;
    // Every save is and-ed in, so one failed picture makes the exit code 1.
    bool ok = true;

    MirrSnd *w = MirrSnd::instance();
    w->move(20, 20);
    w->Timer1_Action();
    settle();
    Mirrane_control *p = w->PCON();
    MirraneProgListClass *l = p->Combo_Prog();
    // Rows 3–5 are selected, and the status names preset 3.
    l->adapter()->selectOnly(3);
    l->adapter()->addToSelection(4);
    l->adapter()->addToSelection(5);
    p->Combo_Prog_updateStatus(QStringLiteral("Sent: ") + m.MIRR_P[3].trimName());
    ok &= save(w, w->frameGeometry(), out + QStringLiteral("/mirrane-banks.png"));
    for (const char *menu : {"FileMenu", "EditMenu", "MIDIMenu"})
        ok &= shootMenu(w, menu, out + QStringLiteral("/mirrane-menu-%1.png").arg(QString::fromLatin1(menu).toLower()));

    // The preset menu at a row of the list.
    const QRect row = l->visualRect(l->model()->index(4, 1));
    // Queued before ContextClick, so the grab and the close run while the menu is up, even if the
    // call only returns when the menu closes.
    QTimer::singleShot(600, [&] {
        ok &= save(w, QRect(w->frameGeometry().topLeft(), QSize(480, 460)), out + QStringLiteral("/mirrane-context-menu.png"));
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    });
    l->ContextClick(l->viewport()->mapToGlobal(row.center()));
    settle(200);

    // The factory view and its menus are shot, then the window switches back to the mirrane banks.
    p->But_Factory()->click();
    settle();
    ok &= save(w, w->frameGeometry(), out + QStringLiteral("/mirrane-factory.png"));
    for (const char *menu : {"FileMenu", "EditMenu", "MIDIMenu"})
        ok &= shootMenu(w, menu, out + QStringLiteral("/mirrane-factory-menu-%1.png").arg(QString::fromLatin1(menu).toLower()));
    p->ButMirraneBanks()->click();

    // These are tall (900) and short (120) shots. The size is then set to 465 × (558 + menu-bar
    // height) for what follows.
    w->resize(w->width(), 900);
    settle();
    ok &= save(w, w->frameGeometry(), out + QStringLiteral("/mirrane-tall.png"));
    w->resize(w->width(), 120);
    settle();
    ok &= save(w, w->frameGeometry(), out + QStringLiteral("/mirrane-short.png"));
    w->resize(465, 558 + w->menuBar()->height());
    settle();

    A_____A::Cur_PRG = 7;
    // WRITE_TYPE false shows the Write window's bank page, and true its mirrane page.
    for (bool mirrane : {false, true}) {
        m.WRITE_TYPE = mirrane;
        writesnd *ws = writesnd::instance();
        ws->Show();
        ws->move(520, 20);
        settle();
        ok &= save(ws, ws->frameGeometry(), out + (mirrane ? QStringLiteral("/write-preset-mirrane.png")
                                                            : QStringLiteral("/write-preset-bank.png")));
        if (!mirrane) {
            // A category chosen in the pop-up must survive the window's next activation.
            QTimer::singleShot(500, [] {
                if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                    for (int i = 0; i < 10; ++i) {
                        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
                        QApplication::sendEvent(menu, &down);
                    }
                    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                    QApplication::sendEvent(menu, &enter);
                }
            });
            ws->WriteProg()->Categ_MouseDown();
            settle(500);
            std::fprintf(stderr, "category after the pop-up: %d (chosen 9)\n", ws->WriteProg()->categX);
            ok &= ws->WriteProg()->categX == 9;
        }
        ws->close();
        settle(300);
    }
    return ok ? 0 : 1;
}

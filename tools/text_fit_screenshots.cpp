// The program started in a fresh Preferences folder (the Corva edition chosen, MIDI on the
// test back end, a generated bank) under a real X screen, and pictures of what must show
// whole: the exclusion panel of the genetics window and of the expanded morpher with rows
// and groups ticked, the main window's category captions with the current one in bold, and
// the About window over the main window:
//   text_fit_screenshots <output folder> <about file> [--about-only]
// Run it once without and once with a compositor to see the About window both ways.

#include "app/App.h"
#include "core/About.h"
#include "core/GlobalState.h"
#include "core/SelectKD.h"
#include "genetics/ExclusionPanel.h"
#include "genetics/Gene.h"
#include "mainwindow/MBANK.h"
#include "mainwindow/MainGrids.h"
#include "morph/S_H.h"
#include "protocol/PresetState.h"
#include "support/FakeMidiBackend.h"
#include "support/ScriptedDialogs.h"
#include "support/SimSynth.h"

#include "ScreenshotKit.h"

#include <QCheckBox>
#include <QDir>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <cstdio>

namespace {
// The rectangle of a part of a window on the screen, with a margin.
QRect around(QWidget *w, QRect part, int margin = 6)
{
    return QRect(w->mapToGlobal(part.topLeft()), part.size()).adjusted(-margin, -margin, margin, margin);
}

// The exclusion boxes and the grid, captions included.
QRect exclusionArea(const KdGenetics::ExclusionPanel *panel)
{
    const KdGenetics::ExclusionPlace &p = panel->place();
    return QRect(QPoint(p.boxLeft, p.grid.top()), p.grid.bottomRight());
}

void tick(KdGenetics::ExclusionPanel *panel)
{
    panel->EXCL(5)->setChecked(true);
    for (int row : {0, 1, 8, 12})
        panel->PPGrid()->topLevelItem(row)->setCheckState(1, Qt::Checked);
    panel->PPGrid()->setCurrentItem(panel->PPGrid()->topLevelItem(3));
}

void front(QWidget *w)
{
    w->show();
    w->raise();
    w->activateWindow();
}
} // namespace

int main(int argc, char **argv)
{
    App app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: text_fit_screenshots <output folder> <about file> [--about-only]\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString aboutFile = QString::fromLocal8Bit(argv[2]);
    const bool aboutOnly = argc > 3 && QByteArray(argv[3]) == "--about-only";
    QDir().mkpath(out);
    QTemporaryDir prefs;
    qputenv("KD_PREFS_DIR", prefs.path().toLocal8Bit());

    ScriptedDialogs dialogs;
    FakeMidiBackend midi;
    SelectKD::modalRunner() = [](SelectKD *w) { w->Command1_Action(2); };
    App::Event_Open();
    for (int s = 0; s < 100; ++s)
        A_____A::VOST_PRG[s].Data = SimSynth::generatedImage(s + 1);
    MBANK::availableWidth = [] { return 1280; };
    MBANK *main = MBANK::instance();
    main->move(0, 0);
    main->DisplayBank();
    front(main);
    ScreenshotKit::settle();

    bool ok = true;
    if (!aboutOnly) {
        // The captions from the first to the count column, the current category marked.
        const QWidget *first = main->CatN(0);
        const QWidget *last = main->CatNu(8);
        const QRect captions(first->x() - 20, first->y() - 2, last->geometry().right() - first->x() + 24,
                             last->geometry().bottom() - first->y() + 4);
        ok = ScreenshotKit::save(main, around(main->centralWidget(), captions, 0),
                                 out + QStringLiteral("/main-window-category-caption.png")) && ok;

        Gene *gene = Gene::showWindow();
        gene->move(20, 20);
        tick(gene->exclusions());
        front(gene);
        ok = ScreenshotKit::save(gene, around(gene->centralWidget(), exclusionArea(gene->exclusions())),
                                 out + QStringLiteral("/exclusion-panel-genetics.png")) && ok;
        gene->close();

        // Below the main window: the screen is tall enough for both.
        S_H::ShowMorpher();
        S_H *morpher = S_H::existing();
        morpher->move(20, main->frameGeometry().bottom() + 30);
        morpher->MoreC_Action();
        tick(morpher->exclusions());
        front(morpher);
        ok = ScreenshotKit::save(morpher, around(morpher, exclusionArea(morpher->exclusions())),
                                 out + QStringLiteral("/exclusion-panel-morpher.png")) && ok;
        morpher->hide();
    }

    // Over the main window, so the cut corners show against it.
    front(main);
    About *about = About::instance();
    about->show();
    about->move(main->x() + 40, main->y() + 120);
    about->raise();
    ok = ScreenshotKit::save(about, ScreenshotKit::frameOf(about).adjusted(-20, -20, 20, 20), out + QLatin1Char('/') + aboutFile)
         && ok;
    return ok ? 0 : 1;
}

// Shows the genetics window in a full state (parents chosen, kids bred, some Top
// Offspring, groups and grid rows excluded, a grid row selected) and saves its picture in
// the light and the dark appearance:
//   genetics_screenshots <output folder>
// MIDI goes to the test back end; the user bank is generated.

#include "collections/MirraneClass.h"
#include "core/GlobalState.h"
#include "genetics/ExclusionPanel.h"
#include "genetics/Gene.h"
#include "params/ParamTables.h"
#include "protocol/PresetState.h"
#include "support/FakeMidiBackend.h"
#include "support/SimSynth.h"

#include "ScreenshotKit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPalette>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTreeWidget>
#include <cstdio>

namespace {
void pick(QTreeWidget *list, int row)
{
    list->clearSelection();
    list->topLevelItem(row)->setSelected(true);
    list->setCurrentItem(list->topLevelItem(row));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: genetics_screenshots <output folder>\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QPalette light = app.palette();

    FakeMidiBackend midi;
    midi.createClient();
    midi.openOutput(0);
    KD_Module::Load_Dorran();
    A_____A::BITRES = 1;
    A_____A::QHEAD = QByteArray::fromHex("F00405");
    FileH::MrC = std::make_unique<MirraneClass>();
    for (int s = 0; s < 100; ++s)
        A_____A::VOST_PRG[s].Data = SimSynth::generatedImage(s + 1);

    Gene *w = Gene::instance();
    w->move(40, 40);
    pick(w->PrList(0), 4);
    pick(w->PrList(1), 11);
    w->EXCL(16)->setChecked(true);
    w->EXCL(5)->setChecked(true);
    w->exclusions()->PPGrid_CellClick(17, 2);
    w->exclusions()->PPGrid_CellClick(1, 0);
    w->GenR_Click(KdGenetics::Mix);
    for (int k : {2, 7, 15, 23, 42}) {
        pick(w->Kids(), k);
        w->BevMove_Action();
    }
    pick(w->Kids(), 15);
    pick(w->TopList(), 1);
    pick(w->PPGrid(), 8);
    w->AdjBox()->setCurrentIndex(1);
    w->AdjSlid()->setValue(21000);
    w->show();
    w->raise();
    w->activateWindow();

    bool ok = ScreenshotKit::save(w, ScreenshotKit::frameOf(w), out + QStringLiteral("/genetics-light.png"));
    app.setPalette(ScreenshotKit::darkPalette());
    ok = ScreenshotKit::save(w, ScreenshotKit::frameOf(w), out + QStringLiteral("/genetics-dark.png")) && ok;
    app.setPalette(light);
    delete w;
    return ok ? 0 : 1;
}

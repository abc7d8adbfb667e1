// Opens the morpher (collapsed, then expanded with named presets, a chosen controller and
// some exclusions) and the single-parameter adjustment window (a few presets listed and a
// parameter chosen), each in the light and in a dark system palette, and saves what the
// screen shows.
//   morph_screenshots <output folder>

#include "app/Wiring.h"
#include "core/GlobalState.h"
#include "morph/S_H.h"
#include "morph/SPA.h"
#include "params/ParamTables.h"
#include "params/WindowViews.h"
#include "protocol/PresetState.h"
#include "support/SimSynth.h"

#include "ScreenshotKit.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QStyleFactory>
#include <cstdio>

namespace {
using ScreenshotKit::frameOf;
using ScreenshotKit::save;
using ScreenshotKit::darkPalette;

// Whatever asks the installed main-window view for selected bank slots gets slots 2, 5, 11 and 40.
struct Selection final : MainWindowView {
    std::vector<int> selectedBankSlots() const override { return {2, 5, 11, 40}; }
};

// Each slot's image is seeded with i + 3, and the names cycle through the six with the slot index
// appended. For example, slot 7 is "Deep Sub 7", because 7 % 6 is 1.
void nameBank()
{
    const char *names[] = {"Brass Lead 4", "Deep Sub", "Glass Pad", "Acid Line", "Pluck Bell", "Wide Saw"};
    for (int i = 0; i < 100; ++i) {
        A_____A::VOST_PRG[i].Data = SimSynth::generatedImage(i + 3);
        A_____A::VOST_PRG[i].SetName(QString::fromLatin1(names[i % 6]) + QStringLiteral(" %1").arg(i));
    }
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: morph_screenshots <output folder>\n");
        return 2;
    }
    // Fusion draws with the application palette, so switching to the dark palette in the loop
    // changes what is drawn.
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QString out = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    KD_Module::Load_Dorran();
    nameBank();
    A_____A::BITRES = 256;
    Selection selection;
    // A pointer to a local is installed; it stays valid because selection lives until main
    // returns.
    MainWindowView::install(&selection);
    bool ok = true;
    // The starting palette is kept so the first pass can use it.
    const QPalette light = app.palette();
    for (const bool dark : {false, true}) {
        app.setPalette(dark ? darkPalette() : light);
        const QString look = dark ? QStringLiteral("-dark") : QStringLiteral("-light");
        KD_Module::mSH_Cont = 13;
        S_H *m = S_H::instance();
        m->move(40, 40);
        m->Event_Activate();
        m->ComboA()->setCurrentIndex(0);
        m->ComboB()->setCurrentIndex(3);
        m->ParV(6)->setText(QStringLiteral("64 %"));
        // The collapsed picture must be taken before MoreC_Action expands the window, since both
        // shots come from the same window.
        ok &= save(m, frameOf(m), out + "morpher-collapsed" + look + ".png");
        m->MoreC_Action();
        m->exclude(2, true);
        m->exclude(5, true);
        m->excludeRow(17, true);
        ok &= save(m, frameOf(m), out + "morpher-expanded" + look + ".png");
        // The window is deleted after its shots, before the next palette pass.
        delete m;

        SPA *s = SPA::instance();
        s->move(40, 40);
        s->ShowMe();
        s->AdjBox()->setCurrentIndex(16);
        s->AdjSlid()->setValue(200);
        ok &= save(s, frameOf(s), out + "single-parameter-adjustment" + look + ".png");
        delete s;
    }
    // ok collects every save with &=, so one failed picture makes the exit code 1.
    return ok ? 0 : 1;
}

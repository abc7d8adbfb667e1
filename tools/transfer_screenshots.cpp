// Shows the bank transfer and OS update windows in the states worth looking at and saves
// each window's picture:
//   transfer_screenshots <output folder>
// MIDI goes to the test back end; the OS images are harmless test messages (F0 7D … F7)
// in a temporary Resources folder.

#include "core/GlobalState.h"
#include "core/TextResources.h"
#include "protocol/PresetState.h"
#include "support/FakeMidiBackend.h"
#include "support/SimSynth.h"
#include "transfer/KDOSUP.h"
#include "transfer/M_REC.h"
#include "transfer/M_TRN.h"
#include "transfer/M_UP.h"
#include "transfer/TransferModel.h"

#include "ScreenshotKit.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace {
QString outDir;

bool shoot(QWidget *w, const QString &name)
{
    ScreenshotKit::settle(400);
    const bool ok = w->grab().save(outDir + QLatin1Char('/') + name);
    std::printf("%s %s\n", ok ? "saved" : "FAILED", qPrintable(name));
    return ok;
}

QByteArray testImage(int messages)
{
    QByteArray image;
    for (int i = 0; i < messages; ++i)
        image += QByteArray::fromHex("F07D") + QByteArray(60, 0x22) + QByteArray::fromHex("F7");
    return image;
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: transfer_screenshots <output folder>\n");
        return 2;
    }
    outDir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(outDir);
    FakeMidiBackend midi;
    midi.createClient();
    midi.openOutput(0);
    for (int s = 0; s < 100; ++s)
        A_____A::VOST_PRG[s].Data = SimSynth::generatedImage(s);
    bool ok = true;

    // Bank receive, mid-way.
    A_____A::Receive_TYPE = 1;
    A_____A::TimeIntRP = 5;
    M_REC *r = M_REC::instance();
    r->TimerStart()->stop();
    r->show();
    r->Event_Activate();
    r->PBar()->setMaximum(128);
    r->PBar()->setValue(37);
    r->Stat()->setText(QStringLiteral("Receiving Preset: 37 ") + A_____A::VOST_PRG[36].name());
    ok &= shoot(r, QStringLiteral("transfer-receive-midway.png"));
    r->close();

    // Bank transmit: ready, and a range sent.
    A_____A::TimeIntTP = 3;
    M_TRN *t = M_TRN::instance();
    t->ShowTransBank();
    t->Event_Activate();
    ok &= shoot(t, QStringLiteral("transfer-transmit-ready.png"));
    t->ShowTransFew(777, 3, 7);
    t->StartCom_Action();
    for (int i = 0; i < 5; ++i)
        t->Timer1_Action();
    ok &= shoot(t, QStringLiteral("transfer-transmit-range-done.png"));
    t->close();

    // The chooser with no images (the plain build), then with test images for one edition.
    QTemporaryDir none, some;
    qputenv("KD_RESOURCES_DIR", (none.path() + QLatin1Char('/')).toLocal8Bit());
    KD_Resources::resetTextCachesForTests();
    A_____A::KDModel = 2;
    KDOSUP *k = KDOSUP::instance();
    k->show();
    ok &= shoot(k, QStringLiteral("updater-chooser-no-images.png"));
    k->canc_Action();
    for (const char *file : {"KDVEv104.syx", "KDVEv21_576.syx", "KDCEv21_576.syx"}) {
        QFile f(some.path() + QLatin1Char('/') + QLatin1String(file));
        ok &= f.open(QIODevice::WriteOnly) && f.write(testImage(40)) > 0;
    }
    qputenv("KD_RESOURCES_DIR", (some.path() + QLatin1Char('/')).toLocal8Bit());
    KD_Resources::resetTextCachesForTests();
    k = KDOSUP::instance();
    k->show();
    ok &= shoot(k, QStringLiteral("updater-chooser-corva-images.png"));

    // The transfer window: ready, and sending (the clock held so that it stays sending).
    A_____A::SYSEXSTR = _x_KDCEv21_576::KDCEv21_576();
    A_____A::Update_ON = 1;
    TransferClock::setSource([] { return std::int64_t(1000); });
    M_UP *u = M_UP::instance();
    u->show();
    u->Event_Activate();
    ok &= shoot(u, QStringLiteral("updater-transfer-ready.png"));
    u->StartCom_Action();
    u->Timer1()->stop();
    u->Timer1_Action();
    u->PacketTimer()->stop();
    ok &= shoot(u, QStringLiteral("updater-transfer-sending.png"));
    return ok ? 0 : 1;
}

// Bank receive and transmit of 100 presets against the simulated synthesizer over a test
// link at DIN speed (31,250 bit/s each way), at the lowest pacing (receive 0, transmit 1).
// Run: QT_QPA_PLATFORM=offscreen build/bench/transfer_bench
// Reports each as a ratio to its wire time: the bytes on the wire × 10 bits ÷ 31,250 bit/s.
//  receive:  from the first request until the window closes after slot 99;
//  transmit: from Start until the simulator holds the last dump.

#include "app/Wiring.h"
#include "core/GlobalState.h"
#include "midi/MidiViews.h"
#include "midi/Module_MIDI.h"
#include "params/ParamTables.h"
#include "protocol/PresetState.h"
#include "support/FakeMidiBackend.h"
#include "support/SimSynth.h"
#include "support/SimSynthHost.h"
#include "transfer/M_REC.h"
#include "transfer/M_TRN.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTimer>
#include <cstdio>

namespace {
double wireSeconds(qint64 bytes) { return bytes * 10.0 / 31250.0; }

qint64 bytesOf(const QList<QByteArray> &messages)
{
    qint64 n = 0;
    for (const QByteArray &m : messages)
        n += m.size();
    return n;
}

void spinUntil(const std::function<bool()> &done, int limitMs = 60000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < limitMs)
        QApplication::processEvents(QEventLoop::AllEvents, 1);
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    KD_Module::Load_Dorran();
    A_____A::QHEAD = QByteArray::fromHex("F00405");
    const QString port = QStringLiteral("RT-9:RT-9");
    FakeMidiBackend midi;
    midi.inputs = {port};
    midi.outputs = {port};
    midi.createClient();
    midi.openOutput(0);
    midi.openInput(MidiBackend::Input::Synth, 0);
    midi.setInputHandler([](MidiBackend::Input p, const QByteArray &b) {
        if (p == MidiBackend::Input::Synth)
            Module_MIDI::synthInput(b);
    });
    AppWiring::installSynthInput();
    AppWiring::installTransferWindows();
    SimSynth synth;
    for (int s = 0; s < 100; ++s)
        synth.bank[s] = SimSynth::generatedImage(s);
    SimSynthHost host(midi, synth, port);
    host.dinLink = true;

    // Receive.
    A_____A::Receive_TYPE = 1;
    M_REC *r = M_REC::instance();
    r->TimerStart()->stop();
    r->show();
    r->Event_Activate();
    r->HScroll1()->setValue(0);
    QElapsedTimer t;
    t.start();
    r->TimerStart_Action();
    spinUntil([] { return !M_REC::exists(); });
    const double receiveS = t.nsecsElapsed() / 1e9;
    const qint64 receiveBytes = bytesOf(midi.sent) + 100 * 388;
    std::printf("receive:  %.2f s, wire %.2f s, ratio %.2f%s\n", receiveS, wireSeconds(receiveBytes),
                receiveS / wireSeconds(receiveBytes), M_REC::exists() ? " (did not finish)" : "");

    // Transmit.
    for (int s = 0; s < 100; ++s)
        A_____A::VOST_PRG[s].Data = SimSynth::generatedImage(300 + s);
    synth.received.clear();
    midi.sent.clear();
    M_TRN *w = M_TRN::instance();
    w->ShowTransBank();
    w->Event_Activate();
    w->HScroll1()->setValue(1);
    t.restart();
    w->StartCom_Action();
    spinUntil([&] { return synth.received.size() >= 100; });
    const double transmitS = t.nsecsElapsed() / 1e9;
    const qint64 transmitBytes = bytesOf(synth.received);
    std::printf("transmit: %.2f s, wire %.2f s, ratio %.2f\n", transmitS, wireSeconds(transmitBytes),
                transmitS / wireSeconds(transmitBytes));
    spinUntil([] { return !M_TRN::exists(); }, 5000);
    return 0;
}

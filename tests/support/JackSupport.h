#pragma once
// What the JACK end-to-end tests share: waiting on the event loop, asking whether a JACK
// server answers (through the simulated synthesizer's probe), and the fixture that starts
// the simulated synthesizer and puts the editor on JACK. KD_SIM_SYNTH is the path of
// kd_sim_synth, defined by the test's CMake target.

#include "core/GlobalState.h"
#include "midi/MIDI_IO.h"
#include "midi/MidiBackend.h"
#include "midi/RtMidiBackend.h"
#include "support/KdTestEnv.h"
#include "support/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <functional>
#include <memory>

namespace JackSupport {
// Spins the event loop until done() or the time is up; false when the time ran out.
inline bool waitFor(const std::function<bool()> &done, int ms = 5000)
{
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qSleep(2);
    }
    return true;
}

// True when a JACK server answers the simulated synthesizer's probe.
inline bool serverAnswers()
{
    QProcess probe;
    probe.start(QStringLiteral(KD_SIM_SYNTH), {QStringLiteral("--probe")});
    return probe.waitForFinished(5000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}
// Starts the simulated synthesizer as its own JACK client; every line it prints goes to
// heard. False when it did not start or did not say "ready".
inline bool startSynth(QProcess &synth, QStringList &heard)
{
    synth.setProcessChannelMode(QProcess::SeparateChannels);
    QObject::connect(&synth, &QProcess::readyReadStandardOutput, [&synth, &heard] {
        while (synth.canReadLine())
            heard << QString::fromLatin1(synth.readLine()).trimmed();
    });
    synth.start(QStringLiteral(KD_SIM_SYNTH), QStringList());
    return synth.waitForStarted(5000) && waitFor([&] { return heard.contains(QStringLiteral("ready")); }, 10000);
}

// A JACK end-to-end test: the simulated synthesizer running as its own JACK client, the
// editor's MIDI kit on JACK, and on tear-down MIDI Setup, the back end and the synthesizer
// gone and the kit as before. Without a server the test is skipped, except under CI=true,
// where it fails. A subclass's SetUp returns at once when this one skipped or failed.
class Fixture : public KdTestEnv {
protected:
    void SetUp() override
    {
        KdTestEnv::SetUp();
        if (!serverAnswers()) {
            if (qgetenv("CI") == "true")
                FAIL() << "No JACK server answers; scripts/test starts one with the dummy driver.";
            GTEST_SKIP() << "No JACK server answers: start one with 'jackd --no-realtime -d dummy' "
                            "or run ./scripts/test.";
        }
        ASSERT_TRUE(startSynth(synth_, heard_)) << "the simulated synthesizer did not start";
        hadApi_ = qEnvironmentVariableIsSet("KD_MIDI_API");
        savedApi_ = qgetenv("KD_MIDI_API");
        qputenv("KD_MIDI_API", "jack");
        ZZZZA::MacX = true;
    }
    bool ready() const { return !IsSkipped() && !HasFailure(); }
    // A fresh RtMidi back end, installed as the program's.
    void installBackend()
    {
        if (backend_) {
            MidiBackend::install(nullptr);
            backend_.reset();
        }
        backend_ = std::make_unique<RtMidiBackend>();
        MidiBackend::install(backend_.get());
    }
    void TearDown() override
    {
        if (MIDI_IO::exists())
            delete MIDI_IO::instance();
        if (backend_) {
            backend_->shutdown();
            MidiBackend::install(nullptr);
            backend_.reset();
        }
        if (synth_.state() != QProcess::NotRunning) {
            synth_.closeWriteChannel();   // the synthesizer stops when its input closes
            if (!synth_.waitForFinished(5000))
                synth_.kill();
        }
        if (hadApi_)
            qputenv("KD_MIDI_API", savedApi_);
        else
            qunsetenv("KD_MIDI_API");
        KdTestEnv::TearDown();
    }

    ScriptedDialogs dialogs_;
    QProcess synth_;
    QStringList heard_;   // every line the synthesizer printed: received messages as hex
    std::unique_ptr<RtMidiBackend> backend_;
    QByteArray savedApi_;
    bool hadApi_ = false;
};
} // namespace JackSupport

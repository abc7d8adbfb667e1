#pragma once
// What the JACK end-to-end tests share: waiting on the event loop, and asking whether a
// JACK server answers (through the simulated synthesizer's probe). KD_SIM_SYNTH is the
// path of kd_sim_synth, defined by the test's CMake target.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <functional>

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
} // namespace JackSupport

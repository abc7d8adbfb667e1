/*
 * Hooks the fake back end's onSend so the simulated synthesizer hears messages sent to its own
 * port, and posts its replies back as synthesizer input. Any listener already on onSend is called
 * first for every send, and the destructor puts it back. With dinLink, each direction acts as a
 * serial wire. A message is delivered only when its last byte would have crossed, queued behind
 * the traffic already on that wire.
 */
#include "support/SimSynthHost.h"

#include <QTimer>
#include <algorithm>

SimSynthHost::SimSynthHost(FakeMidiBackend &midi, SimSynth &synth, QString portLabel)
    : midi_(midi), synth_(synth), label_(std::move(portLabel))
{
    clock_.start();
    previous_ = midi_.onSend;
    midi_.onSend = [this](const QByteArray &m) {
        if (previous_)
            previous_(m);
        if (midi_.outLabel != label_)
            return;
        if (!dinLink) {
            hear(m);
            return;
        }
        const qint64 now = nowUs();
        // Worked example: the wire is free at 1000 µs, now is 500 µs, and the message is 3 bytes.
        // The wire is then busy until 1000 + 960 = 1960 µs, and the delay is (1460 + 999) / 1000 =
        // 2 ms. Rounding up means delivery never comes before the last byte.
        outFreeUs_ = std::max(now, outFreeUs_) + UsPerByte * m.size();
        const int delayMs = int((outFreeUs_ - now + 999) / 1000);
        // The timers use context_ as their context object, so deliveries still pending when the
        // host is destroyed are dropped instead of running on a dead host.
        QTimer::singleShot(delayMs, Qt::PreciseTimer, context_.get(), [this, m] { hear(m); });
    };
}

void SimSynthHost::hear(const QByteArray &m)
{
    for (const QByteArray &r : synth_.receive(m))
        reply(r);
}

void SimSynthHost::reply(const QByteArray &reply)
{
    if (midi_.synthInLabel != label_)
        return;
    int delayMs = replyDelayMs;
    if (dinLink) {
        const qint64 now = nowUs();
        inFreeUs_ = std::max(now, inFreeUs_) + UsPerByte * reply.size();
        delayMs += int((inFreeUs_ - now + 999) / 1000);
    }
    // A splitInto below 1 counts as 1. The step is a ceiling division: a 10-byte reply in 3 parts
    // gives a step of 4, so the blocks are 4, 4 and 2 bytes.
    const int parts = std::max(1, splitInto);
    const qsizetype step = (reply.size() + parts - 1) / parts;
    for (qsizetype p = 0; p < reply.size(); p += step) {
        if (p > 0 && !between.isEmpty())
            midi_.inject(MidiBackend::Input::Synth, between, delayMs);
        midi_.inject(MidiBackend::Input::Synth, reply.mid(p, step), delayMs);
    }
}

SimSynthHost::~SimSynthHost() { midi_.onSend = previous_; }

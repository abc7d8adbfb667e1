#pragma once
// The simulated synthesizer plugged into a FakeMidiBackend: it hears what the editor
// sends only while the editor's output is open on the synthesizer's port, and its
// replies reach the editor only while the editor's synthesizer input is open on the
// synthesizer's port. Replies are posted to the editor's input (never sent back from
// inside the send), optionally delayed or split into several blocks. A listener already on
// the back end's onSend (a recording log) keeps hearing every send, before the device.

#include "support/FakeMidiBackend.h"
#include "support/SimSynth.h"

#include <QElapsedTimer>
#include <QObject>
#include <memory>

class SimSynthHost {
public:
    SimSynthHost(FakeMidiBackend &midi, SimSynth &synth, QString portLabel = QStringLiteral("RT-9:RT-9"));
    ~SimSynthHost();

    int replyDelayMs = 0;
    int splitInto = 1;   // blocks per reply
    QByteArray between;  // a block injected between the blocks of a split reply (e.g. a clock byte F8)
    // A link at DIN speed (31,250 bit/s: 320 µs a byte) each way: a message reaches the
    // other end when its last byte would arrive; sends never block.
    bool dinLink = false;
    static constexpr qint64 UsPerByte = 320;

private:
    void hear(const QByteArray &m);
    void reply(const QByteArray &r);
    qint64 nowUs() const { return clock_.nsecsElapsed() / 1000; }
    QElapsedTimer clock_;
    qint64 outFreeUs_ = 0, inFreeUs_ = 0;   // when each direction's wire is free again
    std::unique_ptr<QObject> context_ = std::make_unique<QObject>();
    FakeMidiBackend &midi_;
    SimSynth &synth_;
    QString label_;
    std::function<void(const QByteArray &)> previous_;   // an earlier listener, called first
};

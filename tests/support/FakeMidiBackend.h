#pragma once
// A MIDI back end for tests. Port lists are scripted as the raw names an API reports,
// so the label rules run, and may change between timer ticks. Failures can be injected
// (no client, chosen ports that fail to open, failing sends). Every open, close and
// send is logged. Input is injected per port through a queued call, as the real back
// end delivers it; run the event loop (flush()) to receive it.

#include "midi/MidiBackend.h"
#include "midi/MidiLabels.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

class FakeMidiBackend : public MidiBackend {
public:
    FakeMidiBackend();
    ~FakeMidiBackend() override;

    // Script
    MidiLabels::Api api = MidiLabels::Api::Raw;
    QStringList inputs{QStringLiteral("Test In")};
    QStringList outputs{QStringLiteral("Test Out")};
    bool clientFails = false;
    QStringList failOpen;        // labels whose open fails
    bool sendFails = false;

    // Record
    int createClientCalls = 0;
    QStringList log;             // "open out 0 Label", "close in", "open kbd 2 Label", "shutdown", ...
    QList<QByteArray> sent;      // every message sent, as wire bytes
    int openSynthIn = -1, openKbdIn = -1, openOut = -1;   // listed index, -1 closed
    QString synthInLabel, kbdInLabel, outLabel;           // label of what is open
    std::function<void(const QByteArray &)> onSend;      // called after each send
    // Everything sent since the last call, as hex wire messages; the record starts again.
    QByteArrayList takeSent()
    {
        QByteArrayList out;
        for (const QByteArray &m : sent)
            out << m.toHex();
        sent.clear();
        return out;
    }

    bool createClient() override;
    bool hasClient() const override { return client_; }
    QStringList inputPorts() override;
    QStringList outputPorts() override;
    bool openInput(Input port, int index, const QString &label) override;
    void closeInput(Input port) override;
    bool isInputOpen(Input port) const override;
    bool openOutput(int index, const QString &label) override;
    void closeOutput() override;
    bool isOutputOpen() const override { return openOut >= 0; }
    bool send(const QByteArray &bytes) override;
    void shutdown() override;

    // Opening by index alone (the label taken from the current list).
    bool openInput(Input port, int index) { return openInput(port, index, QString()); }
    bool openOutput(int index) { return openOutput(index, QString()); }
    // Lists one port both ways, opens it as the synthesizer's output and input, and hands
    // what arrives on it to the MIDI layer's synthesizer input, as the running program does.
    // False when a port did not open.
    bool connectSynth(const QString &port);

    // As if the port had received these bytes; delivered by the event loop, in order.
    void inject(Input port, const QByteArray &bytes, int delayMs = 0);
    // Runs the event loop until everything injected so far has been delivered.
    static void flush();

    QStringList labels(const QStringList &raw) const;

private:
    bool client_ = false;
    std::unique_ptr<QObject> context_;
};

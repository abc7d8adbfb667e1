#pragma once
// A MIDI back end for tests: fixed port lists, every send recorded, input injected by the test.

#include "midi/MidiBackend.h"

#include <QList>

class TestMidiBackend : public MidiBackend {
public:
    TestMidiBackend() { MidiBackend::install(this); }
    ~TestMidiBackend() override
    {
        if (MidiBackend::current() == this)
            MidiBackend::install(nullptr);
    }

    QStringList inputs{QStringLiteral("Test In")};
    QStringList outputs{QStringLiteral("Test Out")};
    QList<QByteArray> sent;
    int openSynthIn = -1, openKbdIn = -1, openOut = -1;

    QStringList inputPorts() override { return inputs; }
    QStringList outputPorts() override { return outputs; }
    bool openInput(Input port, int index) override;
    void closeInput(Input port) override;
    bool openOutput(int index) override;
    void closeOutput() override { openOut = -1; }
    bool isOutputOpen() const override { return openOut >= 0; }
    void send(const QByteArray &bytes) override
    {
        if (isOutputOpen())
            sent << bytes;
    }

    // As if the port had received these bytes.
    void inject(Input port, const QByteArray &bytes) { deliver(port, bytes); }
};

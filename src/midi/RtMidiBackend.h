#pragma once
// The MIDI back end of the running program, on RtMidi: CoreMIDI on macOS, WinMM on
// Windows, ALSA then JACK on Linux (KD_MIDI_API=alsa|jack forces one). Where none can be
// reached, one line on stderr says so instead of the libraries' own messages. One RtMidiIn per
// input role and one RtMidiOut, created once. Every RtMidi call is guarded: a failure is
// an exception or a report through the error callback during the call, and it never
// leaves this class. Input arrives on RtMidi's thread; the callback only copies the
// bytes and posts them to this object's thread, which keeps their order.

#include "midi/MidiBackend.h"
#include "midi/MidiLabels.h"

#include <QObject>
#include <QStringList>
#include <QVector>
#include <atomic>
#include <memory>

class RtMidi;
class RtMidiIn;
class RtMidiOut;

class RtMidiBackend : public QObject, public MidiBackend {
    Q_OBJECT
public:
    explicit RtMidiBackend(QObject *parent = nullptr);
    ~RtMidiBackend() override;

    bool createClient() override;
    bool hasClient() const override { return clientMade_ == 1; }
    QStringList inputPorts() override;
    QStringList outputPorts() override;
    bool openInput(Input port, int index, const QString &label) override;
    void closeInput(Input port) override;
    bool isInputOpen(Input port) const override { return inOpen_[int(port)]; }
    bool openOutput(int index, const QString &label) override;
    void closeOutput() override;
    bool isOutputOpen() const override { return outOpen_; }
    bool send(const QByteArray &bytes) override;
    void shutdown() override;

    MidiLabels::Api api() const { return api_; }

    // Called by RtMidi (any thread) for every error or warning.
    void recordError();
    // Called by RtMidi's input thread with one message.
    void received(Input port, const unsigned char *bytes, std::size_t size);

private:
    struct Listing {
        QStringList labels;
        QVector<unsigned> raw;   // RtMidi's index of each listed port
    };
    bool tryApi(int rtApi);
    Listing list(RtMidi *obj, bool inputs);
    // RtMidi's index of the port listed at index (re-found by its label), checked against a
    // fresh count just before it is opened; -1 when there is none.
    int rawPort(RtMidi *obj, bool inputs, int index, const QString &label);
    void destroyObjects();
    // Cancels the input callback of port where one was set.
    void cancelCallback(Input port);

    MidiLabels::Api api_ = MidiLabels::Api::Raw;
    int clientMade_ = -1;   // -1 not tried, 0 failed, 1 made
    std::unique_ptr<RtMidiIn> in_[2];
    std::unique_ptr<RtMidiOut> out_;
    bool inOpen_[2] = {false, false};
    bool callbackSet_[2] = {false, false};
    bool outOpen_ = false;
    std::atomic<int> errors_{0};
    std::atomic<unsigned> generation_[2];
public:
    struct CallbackContext {
        RtMidiBackend *self;
        Input port;
    };

private:
    CallbackContext contexts_[2];
};

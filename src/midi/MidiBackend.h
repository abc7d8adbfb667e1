#pragma once
// The program's view of the MIDI system: list ports, open and close them, send bytes and
// receive input. The RtMidi back end implements it for the running program; tests use a
// recording back end. Input is delivered on the UI thread, one block per call, in order.

#include <QByteArray>
#include <QStringList>
#include <functional>

class MidiBackend {
public:
    enum class Input { Synth = 0, Keyboard = 1 };
    using InputHandler = std::function<void(Input port, const QByteArray &bytes)>;

    virtual ~MidiBackend() = default;

    virtual QStringList inputPorts() = 0;
    virtual QStringList outputPorts() = 0;

    virtual bool openInput(Input port, int index) = 0;
    virtual void closeInput(Input port) = 0;
    virtual bool openOutput(int index) = 0;
    virtual void closeOutput() = 0;
    virtual bool isOutputOpen() const = 0;

    // Sends one whole message on the output port; nothing is sent while it is closed.
    virtual void send(const QByteArray &bytes) = 0;

    void setInputHandler(InputHandler h) { handler_ = std::move(h); }

    // The installed back end (not owned); nullptr when none is installed.
    static MidiBackend *current();
    static void install(MidiBackend *b);

protected:
    void deliver(Input port, const QByteArray &bytes)
    {
        if (handler_)
            handler_(port, bytes);
    }

private:
    InputHandler handler_;
};

#pragma once
// The program's view of the MIDI system: one client, three ports (synthesizer input,
// controller input, output), port lists as labels and whole-message sends. The RtMidi
// back end implements it for the running program; tests use a scripted fake. Input is
// delivered on the UI thread, one message per call, in arrival order, and only while the
// port it arrives on is open.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

class MidiBackend {
public:
    enum class Input { Synth = 0, Keyboard = 1 };
    using InputHandler = std::function<void(Input port, const QByteArray &bytes)>;

    // The name arrays hold 64 labels per direction; further ports are not listed.
    static constexpr int MaxPorts = 64;

    virtual ~MidiBackend() = default;

    // Creates the client and its port objects once; false when no client can be made.
    // Later calls return the first answer.
    virtual bool createClient() = 0;
    virtual bool hasClient() const = 0;

    // Fresh port lists as labels (one line each), the editor's own ports removed, at most
    // MaxPorts entries. Empty without a client.
    virtual QStringList inputPorts() = 0;
    virtual QStringList outputPorts() = 0;

    // Opens the port listed at index. Indices shift when devices come and go, so the port
    // is re-found by its label (see findPort). False, without raising or reporting, when
    // the port cannot be found or opened. Opening a role closes what it had open before.
    virtual bool openInput(Input port, int index, const QString &label) = 0;
    virtual void closeInput(Input port) = 0;
    virtual bool isInputOpen(Input port) const = 0;
    virtual bool openOutput(int index, const QString &label) = 0;
    virtual void closeOutput() = 0;
    virtual bool isOutputOpen() const = 0;

    // Sends one whole message on the open output; false when nothing was sent.
    virtual bool send(const QByteArray &bytes) = 0;

    // Closes every port and releases the client (quit).
    virtual void shutdown() = 0;

    void setInputHandler(InputHandler h) { handler_ = std::move(h); }

    // Index n when labels[n] still equals label, else the first index whose label equals
    // it exactly; -1 when none does. An empty label accepts index n as it is.
    static int findPort(const QStringList &labels, int index, const QString &label);

    // The installed back end (not owned); nullptr when none is installed.
    static MidiBackend *current();
    static void install(MidiBackend *b);

protected:
    void deliver(Input port, const QByteArray &bytes)
    {
        if (handler_ && isInputOpen(port))
            handler_(port, bytes);
    }

private:
    InputHandler handler_;
};

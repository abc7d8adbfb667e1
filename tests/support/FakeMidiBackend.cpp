/*
 * Implements the scripted test MIDI back end. The constructor installs it as the program's back
 * end and the destructor removes it only while it is still the current one. Port lists come from
 * labels(), which runs the scripted raw names through MidiLabels. Each open looks its port up in
 * that list, honours failOpen, and records the open index, label and a log line. send records
 * messages only while an output is open, and injected input is posted through the private context_
 * object so that the event loop delivers it.
 */
#include "support/FakeMidiBackend.h"

#include "midi/Module_MIDI.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

FakeMidiBackend::FakeMidiBackend() : context_(std::make_unique<QObject>()) { MidiBackend::install(this); }

FakeMidiBackend::~FakeMidiBackend()
{
    // Only uninstalls while still current, so a fake installed later over this one stays in place.
    if (MidiBackend::current() == this)
        MidiBackend::install(nullptr);
}

bool FakeMidiBackend::connectSynth(const QString &port)
{
    // The single port is listed both ways, so index 0 opens it as output and as synthesizer input.
    inputs = {port};
    outputs = {port};
    if (!openOutput(0) || !openInput(Input::Synth, 0))
        return false;
    // Only synthesizer-port input is forwarded; keyboard input reaching this handler is dropped.
    setInputHandler([](Input in, const QByteArray &b) {
        if (in == Input::Synth)
            Module_MIDI::synthInput(b);
    });
    return true;
}

bool FakeMidiBackend::createClient()
{
    // Failed attempts count too, so a test can check retries.
    ++createClientCalls;
    client_ = !clientFails;
    log << (client_ ? QStringLiteral("client") : QStringLiteral("no client"));
    return client_;
}

QStringList FakeMidiBackend::labels(const QStringList &raw) const
{
    QStringList l;
    // Without a client no ports are listed, so every open fails until createClient succeeds again.
    if (!client_)
        return l;
    for (const QString &name : raw) {
        const QString label = MidiLabels::labelFor(api, name);
        // Own ports are skipped before the limit is checked, so they never take one of the
        // MaxPorts places; names past the limit are dropped.
        if (MidiLabels::isOwnPort(api, label))
            continue;
        if (l.size() < MaxPorts)
            l << label;
    }
    return l;
}

QStringList FakeMidiBackend::inputPorts() { return labels(inputs); }
QStringList FakeMidiBackend::outputPorts() { return labels(outputs); }

bool FakeMidiBackend::openInput(Input port, int index, const QString &label)
{
    // Closing first means a failed open leaves the port closed, logging a close line if it had
    // been open.
    closeInput(port);
    const QStringList l = inputPorts();
    const int found = findPort(l, index, label);
    const bool kbd = port == Input::Keyboard;
    const QString role = kbd ? QStringLiteral("kbd") : QStringLiteral("in");
    // failOpen is matched against labels, not raw names, so a script must name the label
    // MidiLabels produces.
    if (found < 0 || failOpen.contains(l[found])) {
        log << QStringLiteral("open %1 failed").arg(role);
        return false;
    }
    (kbd ? openKbdIn : openSynthIn) = found;
    (kbd ? kbdInLabel : synthInLabel) = l[found];
    log << QStringLiteral("open %1 %2 %3").arg(role).arg(found).arg(l[found]);
    return true;
}

void FakeMidiBackend::closeInput(Input port)
{
    const bool kbd = port == Input::Keyboard;
    int &open = kbd ? openKbdIn : openSynthIn;
    if (open >= 0)
        log << (kbd ? QStringLiteral("close kbd") : QStringLiteral("close in"));
    open = -1;
    (kbd ? kbdInLabel : synthInLabel).clear();
}

bool FakeMidiBackend::isInputOpen(Input port) const
{
    return (port == Input::Keyboard ? openKbdIn : openSynthIn) >= 0;
}

bool FakeMidiBackend::openOutput(int index, const QString &label)
{
    closeOutput();
    const QStringList l = outputPorts();
    const int found = findPort(l, index, label);
    if (found < 0 || failOpen.contains(l[found])) {
        log << QStringLiteral("open out failed");
        return false;
    }
    openOut = found;
    outLabel = l[found];
    log << QStringLiteral("open out %1 %2").arg(found).arg(l[found]);
    return true;
}

void FakeMidiBackend::closeOutput()
{
    if (openOut >= 0)
        log << QStringLiteral("close out");
    openOut = -1;
    outLabel.clear();
}

bool FakeMidiBackend::send(const QByteArray &bytes)
{
    // An empty message fails and is not recorded; onSend sees only messages already appended to
    // sent.
    if (!isOutputOpen() || sendFails || bytes.isEmpty())
        return false;
    sent << bytes;
    if (onSend)
        onSend(bytes);
    return true;
}

void FakeMidiBackend::shutdown()
{
    closeOutput();
    closeInput(Input::Synth);
    closeInput(Input::Keyboard);
    // With the client gone, the port lists are empty until createClient is called again.
    client_ = false;
    log << QStringLiteral("shutdown");
}

void FakeMidiBackend::inject(Input port, const QByteArray &bytes, int delayMs)
{
    // Both paths post to context_, so nothing arrives until the event loop runs, and pending
    // deliveries are dropped with the fake.
    if (delayMs > 0)
        QTimer::singleShot(delayMs, context_.get(), [this, port, bytes] { deliver(port, bytes); });
    else
        QMetaObject::invokeMethod(context_.get(), [this, port, bytes] { deliver(port, bytes); },
                                  Qt::QueuedConnection);
}

void FakeMidiBackend::flush()
{
    // processEvents does not wait, so an injection with a delay arrives only if its time has
    // already passed.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

#include "midi/RtMidiBackend.h"

#include "midi/LibraryPrinters.h"

#include <QMetaObject>
#include <cstdio>
#include <exception>
#include <iostream>
#include <rtmidi/RtMidi.h>
#include <streambuf>
#include <vector>

#ifdef KD_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif
#ifdef KD_HAVE_JACK
#include <jack/jack.h>
#endif

#ifdef __APPLE__
#include <CoreMIDI/CoreMIDI.h>
#endif

namespace {
const std::string kClient = MidiLabels::clientName().toStdString();

// While the client is made, each system that is not there explains itself on the terminal:
// RtMidi on std::cerr before its error callback can be set, ALSA's and JACK's libraries
// through their own error printers. Quiet swallows all of that for its lifetime; a failure
// is then told in one line of the program's own.
std::atomic<bool> libraryQuiet{false};

// Text and a line end on the stream, unless quiet.
void printLine(std::FILE *stream, const char *text)
{
    if (libraryQuiet.load() || !text)
        return;
    std::fprintf(stream, "%s\n", text);
    std::fflush(stream);
}

#ifdef KD_HAVE_ALSA
void alsaSilent(const char *, int, const char *, int, const char *, ...) {}
#endif

class Quiet {
public:
    Quiet() : saved_(std::cerr.rdbuf(&null_))
    {
        KdLibraryPrinters::setQuiet(true);
#ifdef KD_HAVE_ALSA
        snd_lib_error_set_handler(&alsaSilent);
#endif
#ifdef KD_HAVE_JACK
        // JACK's own printers write information to stdout and errors to stderr; these keep
        // the streams and stay installed after the probe.
        jack_set_error_function(&KdLibraryPrinters::jackError);
        jack_set_info_function(&KdLibraryPrinters::jackInfo);
#endif
    }
    ~Quiet()
    {
#ifdef KD_HAVE_ALSA
        snd_lib_error_set_handler(nullptr);
#endif
        KdLibraryPrinters::setQuiet(false);
        std::cerr.rdbuf(saved_);
    }
    Quiet(const Quiet &) = delete;
    Quiet &operator=(const Quiet &) = delete;

private:
    struct NullBuffer : std::streambuf {
        int overflow(int c) override { return traits_type::not_eof(c); }
        std::streamsize xsputn(const char *, std::streamsize n) override { return n; }
    };
    NullBuffer null_;
    std::streambuf *saved_;
};

void errorCallback(RtMidiError::Type, const std::string &, void *user)
{
    // May run on RtMidi's input thread: record only.
    static_cast<RtMidiBackend *>(user)->recordError();
}

void inputCallback(double, std::vector<unsigned char> *message, void *user)
{
    if (!message || message->empty())
        return;
    auto *ctx = static_cast<RtMidiBackend::CallbackContext *>(user);
    ctx->self->received(ctx->port, message->data(), message->size());
}

// Runs one RtMidi call; false when it threw or reported an error while it ran.
template <typename F>
bool guarded(const std::atomic<int> &errors, F &&f)
{
    const int before = errors.load();
    try {
        f();
    } catch (const std::exception &) {
        return false;
    } catch (...) {
        return false;
    }
    return errors.load() == before;
}

#ifdef __APPLE__
QString cfText(CFStringRef s)
{
    if (!s)
        return QString();
    const QString t = QString::fromCFString(s);
    CFRelease(s);
    return t;
}

QString stringProperty(MIDIObjectRef obj, CFStringRef key)
{
    CFStringRef s = nullptr;
    if (MIDIObjectGetStringProperty(obj, key, &s) != noErr)
        return QString();
    return cfText(s);
}

// The label of source or destination i from its CoreMIDI properties; empty when the
// endpoint cannot be read.
QString coreMidiEndpointLabel(bool source, unsigned i)
{
    const MIDIEndpointRef ep = source ? MIDIGetSource(i) : MIDIGetDestination(i);
    if (!ep)
        return QString();
    const QString name = stringProperty(ep, kMIDIPropertyName);
    const QString model = stringProperty(ep, kMIDIPropertyModel);
    QByteArray ids;
    CFDataRef data = nullptr;
    if (MIDIObjectGetDataProperty(ep, kMIDIPropertyConnectionUniqueID, &data) == noErr && data) {
        ids = QByteArray(reinterpret_cast<const char *>(CFDataGetBytePtr(data)), CFDataGetLength(data));
        CFRelease(data);
    }
    const QString device = MidiLabels::deviceNameFromIds(ids, [](qint32 id) -> std::optional<QString> {
        MIDIObjectRef obj = 0;
        MIDIObjectType type;
        if (MIDIObjectFindByUniqueID(id, &obj, &type) != noErr || !obj)
            return std::nullopt;
        return stringProperty(obj, kMIDIPropertyName);
    });
    return MidiLabels::coreMidiLabel(model, name, device);
}
#endif
} // namespace

void KdLibraryPrinters::setQuiet(bool quiet) { libraryQuiet = quiet; }
void KdLibraryPrinters::jackError(const char *text) { printLine(stderr, text); }
void KdLibraryPrinters::jackInfo(const char *text) { printLine(stdout, text); }

RtMidiBackend::RtMidiBackend(QObject *parent) : QObject(parent)
{
    generation_[0] = 0;
    generation_[1] = 0;
    contexts_[0] = {this, Input::Synth};
    contexts_[1] = {this, Input::Keyboard};
}

RtMidiBackend::~RtMidiBackend() { shutdown(); }

void RtMidiBackend::recordError() { ++errors_; }

void RtMidiBackend::received(Input port, const unsigned char *bytes, std::size_t size)
{
    const QByteArray copy(reinterpret_cast<const char *>(bytes), qsizetype(size));
    const unsigned gen = generation_[int(port)].load();
    QMetaObject::invokeMethod(
        this,
        [this, port, copy, gen] {
            // A message still on its way from a port closed since is not delivered.
            if (gen == generation_[int(port)].load())
                deliver(port, copy);
        },
        Qt::QueuedConnection);
}

bool RtMidiBackend::tryApi(int rtApi)
{
    destroyObjects();
    errors_ = 0;
    const auto api = static_cast<RtMidi::Api>(rtApi);
    try {
        in_[0] = std::make_unique<RtMidiIn>(api, kClient);
        in_[1] = std::make_unique<RtMidiIn>(api, kClient);
        out_ = std::make_unique<RtMidiOut>(api, kClient);
    } catch (...) {
        destroyObjects();
        return false;
    }
    bool ok = true;
    RtMidi *objects[3] = {in_[0].get(), in_[1].get(), out_.get()};
    for (RtMidi *o : objects) {
        ok = ok && guarded(errors_, [&] { o->setErrorCallback(&errorCallback, this); });
        // With JACK and no server the constructor only warns; counting the ports retries
        // the connection and reports the failure through the callback.
        ok = ok && guarded(errors_, [&] { (void)o->getPortCount(); });
    }
    for (int r = 0; r < 2 && ok; ++r) {
        RtMidiIn *in = in_[r].get();
        ok = guarded(errors_, [&] {
            in->ignoreTypes(false, false, false);
            in->setBufferSize(65536, 4);
        });
    }
    if (!ok) {
        destroyObjects();
        return false;
    }
    switch (api) {
    case RtMidi::LINUX_ALSA: api_ = MidiLabels::Api::Alsa; break;
    case RtMidi::UNIX_JACK: api_ = MidiLabels::Api::Jack; break;
    case RtMidi::WINDOWS_MM: api_ = MidiLabels::Api::WinMM; break;
    case RtMidi::MACOSX_CORE: api_ = MidiLabels::Api::CoreMidi; break;
    default: api_ = MidiLabels::Api::Raw; break;
    }
    return true;
}

bool RtMidiBackend::createClient()
{
    if (clientMade_ >= 0)
        return clientMade_ == 1;
    bool ok = false;
    const char *missing = "the system's MIDI service could not be reached";
    {
        const Quiet quiet;
#if defined(__APPLE__)
        ok = tryApi(RtMidi::MACOSX_CORE);
#elif defined(_WIN32)
        ok = tryApi(RtMidi::WINDOWS_MM);
#else
        const QByteArray forced = qgetenv("KD_MIDI_API").toLower();
        if (forced == "alsa") {
            ok = tryApi(RtMidi::LINUX_ALSA);
            missing = "no ALSA sequencer (KD_MIDI_API=alsa); load it with 'modprobe snd-seq'";
        } else if (forced == "jack") {
            ok = tryApi(RtMidi::UNIX_JACK);
            missing = "no JACK server is running (KD_MIDI_API=jack)";
        } else {
            ok = tryApi(RtMidi::LINUX_ALSA) || tryApi(RtMidi::UNIX_JACK);
            missing = "no ALSA sequencer and no JACK server; load the ALSA sequencer "
                      "('modprobe snd-seq') or start a JACK server";
        }
#endif
    }
    clientMade_ = ok ? 1 : 0;
    if (!ok)
        std::fprintf(stderr, "Kestle Dorran Editor: MIDI is off: %s.\n", missing);
    return ok;
}

RtMidiBackend::Listing RtMidiBackend::list(RtMidi *obj, bool inputs)
{
    Listing l;
    if (!obj || clientMade_ != 1)
        return l;
    unsigned count = 0;
    if (!guarded(errors_, [&] { count = obj->getPortCount(); }))
        return l;
    for (unsigned i = 0; i < count && l.labels.size() < MaxPorts; ++i) {
        std::string name;
        if (!guarded(errors_, [&] { name = obj->getPortName(i); }))
            continue;
        QString label;
#ifdef __APPLE__
        label = coreMidiEndpointLabel(inputs, i);
#else
        (void)inputs;
#endif
        if (label.isEmpty())
            label = MidiLabels::labelFor(api_, QString::fromStdString(name));
        if (MidiLabels::isOwnPort(api_, label))
            continue;
        l.labels << label;
        l.raw << i;
    }
    return l;
}

int RtMidiBackend::rawPort(RtMidi *obj, bool inputs, int index, const QString &label)
{
    const Listing l = list(obj, inputs);
    const int found = findPort(l.labels, index, label);
    if (found < 0)
        return -1;
    const unsigned raw = l.raw[found];
    unsigned count = 0;
    // An index RtMidi no longer has would only warn on some APIs and still look open.
    if (!guarded(errors_, [&] { count = obj->getPortCount(); }) || raw >= count)
        return -1;
    return int(raw);
}

QStringList RtMidiBackend::inputPorts() { return list(in_[0].get(), true).labels; }
QStringList RtMidiBackend::outputPorts() { return list(out_.get(), false).labels; }

bool RtMidiBackend::openInput(Input port, int index, const QString &label)
{
    closeInput(port);
    RtMidiIn *in = in_[int(port)].get();
    if (!in)
        return false;
    const int raw = rawPort(in, true, index, label);
    if (raw < 0)
        return false;
    void *ctx = &contexts_[int(port)];
    const bool ok = guarded(errors_, [&] {
        in->setCallback(&inputCallback, ctx);
        callbackSet_[int(port)] = true;
        in->openPort(unsigned(raw), "inport");
    });
    if (!ok) {
        guarded(errors_, [&] {
            cancelCallback(port);
            in->closePort();
        });
        return false;
    }
    inOpen_[int(port)] = true;
    return true;
}

void RtMidiBackend::closeInput(Input port)
{
    ++generation_[int(port)];
    RtMidiIn *in = in_[int(port)].get();
    if (in && inOpen_[int(port)])
        guarded(errors_, [&] {
            cancelCallback(port);
            in->closePort();
        });
    inOpen_[int(port)] = false;
}

bool RtMidiBackend::openOutput(int index, const QString &label)
{
    closeOutput();
    if (!out_)
        return false;
    const int raw = rawPort(out_.get(), false, index, label);
    if (raw < 0)
        return false;
    if (!guarded(errors_, [&] { out_->openPort(unsigned(raw), "outport"); })) {
        guarded(errors_, [&] { out_->closePort(); });
        return false;
    }
    outOpen_ = true;
    return true;
}

void RtMidiBackend::closeOutput()
{
    if (out_ && outOpen_)
        guarded(errors_, [&] { out_->closePort(); });
    outOpen_ = false;
}

bool RtMidiBackend::send(const QByteArray &bytes)
{
    // A JACK output that is not open would fill RtMidi's buffer and then wait forever.
    if (!out_ || !outOpen_ || bytes.isEmpty())
        return false;
    std::vector<unsigned char> v(bytes.begin(), bytes.end());
    return guarded(errors_, [&] { out_->sendMessage(&v); });
}

void RtMidiBackend::shutdown()
{
    closeOutput();
    closeInput(Input::Synth);
    closeInput(Input::Keyboard);
    destroyObjects();
    // A later start-up (staying in the program after a refused quit) makes a fresh client.
    clientMade_ = -1;
}

void RtMidiBackend::cancelCallback(Input port)
{
    // RtMidi warns about cancelling a callback that was never set.
    if (callbackSet_[int(port)] && in_[int(port)])
        in_[int(port)]->cancelCallback();
    callbackSet_[int(port)] = false;
}

void RtMidiBackend::destroyObjects()
{
    for (Input port : {Input::Synth, Input::Keyboard}) {
        if (in_[int(port)])
            guarded(errors_, [&] { cancelCallback(port); });
        in_[int(port)].reset();
    }
    out_.reset();
    inOpen_[0] = inOpen_[1] = false;
    outOpen_ = false;
}

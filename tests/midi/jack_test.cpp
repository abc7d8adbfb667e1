// End to end over a real JACK server: the editor's RtMidi back end against the simulated
// synthesizer running as its own program. The server is started by scripts/test (dummy
// driver). Without a server the test is skipped, except under CI=true, where it fails.

#include "app/App.h"
#include "app/Wiring.h"
#include "core/GlobalState.h"
#include "globals/GLB.h"
#include "globals/GlobalRecord.h"
#include "protocol/Global_Module.h"
#include "params/ParamState.h"
#include "protocol/PresetState.h"
#include "midi/MIDI_IO.h"
#include "midi/MidiListClass.h"
#include "midi/Midi_Module.h"
#include "midi/Midi_Module_State.h"
#include "midi/Module_MIDI.h"
#include "midi/RtMidiBackend.h"
#include "protocol/KD_Protocol.h"
#include "support/FakeViews.h"
#include "support/JackSupport.h"
#include "support/KdTestEnv.h"
#include "support/ScriptedDialogs.h"
#include "support/SimSynth.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QTest>
#include <QTimer>

namespace {
using JackSupport::serverAnswers;
using JackSupport::waitFor;
} // namespace

class JackEndToEnd : public JackSupport::Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        heard_.clear();
    }
    // The program's start-up wiring and MIDI start, on a fresh RtMidi back end.
    void startMidi()
    {
        installBackend();
        for (const App::Step &step : App::startupSteps())
            if (QStringList{"Views", "SynthInput", "MIDI_INITIALIZE"}.contains(step.name))
                step.run();
        // Record what arrives, then hand it to the program's filter as before.
        input_.onBlock = [this](const QByteArray &b) {
            arrived_ << b;
            Midi_KD_Module::SysexFilter(b);
        };
        MidiInputView::install(&input_);
    }
    bool heard(const QByteArray &m) { return waitFor([&] { return heard_.contains(QString::fromLatin1(m.toHex())); }); }

    QList<QByteArray> arrived_;
    FakeInput input_;
};

TEST_F(JackEndToEnd, FindsTheSynthesizerTalksToItAndFindsItAgainAfterARestart)
{
    startMidi();
    ASSERT_TRUE(backend_->hasClient());
    EXPECT_TRUE(dialogs_.shown.isEmpty());

    // The lists show the synthesizer both ways and none of the editor's own ports.
    const QStringList ins = backend_->inputPorts(), outs = backend_->outputPorts();
    EXPECT_TRUE(ins.contains("RT-9:RT-9")) << ins.join(" | ").toStdString();
    EXPECT_TRUE(outs.contains("RT-9:RT-9")) << outs.join(" | ").toStdString();
    for (const QString &l : ins + outs)
        EXPECT_FALSE(l.startsWith("Kestle Dorran Editor")) << l.toStdString();

    // About a second after start the interface search opens both ports by itself and polls;
    // the reply turns the status online. Everything below runs after the search, which
    // reopens the ports and would drop a message on its way.
    MIDI_IO *w = MIDI_IO::instance();
    ASSERT_TRUE(w->SearchForIF()->isActive());
    ASSERT_TRUE(waitFor([&] { return !w->SearchForIF()->isActive(); }));
    EXPECT_TRUE(backend_->isOutputOpen());
    EXPECT_TRUE(backend_->isInputOpen(MidiBackend::Input::Synth));
    EXPECT_TRUE(heard(Midi_Module::identityRequest()));
    EXPECT_TRUE(waitFor([&] { return w->StatC()->text().startsWith("Vost KD "); })) << w->StatC()->text().toStdString();

    // MIDI Setup shows the synthesizer selected both ways.
    w->Event_Activate();
    ASSERT_GE(w->CB_IN()->selectedRow(), 0);
    ASSERT_GE(w->CB_OUT()->selectedRow(), 0);
    EXPECT_EQ(w->CB_IN()->PortName[w->CB_IN()->selectedRow()], "RT-9:RT-9");
    EXPECT_EQ(w->CB_OUT()->PortName[w->CB_OUT()->selectedRow()], "RT-9:RT-9");
    EXPECT_TRUE(waitFor([&] { return w->StatC()->text().startsWith("Vost KD "); })) << w->StatC()->text().toStdString();

    // A preset dump is stored by the synthesizer, and a dump request brings it back unchanged.
    const QByteArray image = SimSynth::generatedImage(4242);
    const QByteArray dump = SimSynth::presetDump(5, image);
    Midi_Module::Send_sysex(true, dump);
    EXPECT_TRUE(heard(dump));
    arrived_.clear();
    Midi_Module::Send_sysex(true, SimSynth::dumpRequest(4, 5));
    ASSERT_TRUE(waitFor([&] { return !arrived_.isEmpty(); }));
    EXPECT_EQ(arrived_.join(), dump);
    EXPECT_TRUE(waitFor([&] { return A_____A::VOST_PRG[5].Data == image; }));

    // Global settings: the window's request is answered and shown, an edit goes back, and
    // the next request brings the edited value.
    AppWiring::installGlobalsView();
    GLB *g = GLB::instance();
    g->Event_Activate();
    ASSERT_TRUE(waitFor([&] { return !g->GHead().isEmpty(); }));
    const int channel = int(Global_Module::GParV[6] % 16) + 1;
    dialogs_.menuChoices = {channel - 1};
    g->ParL_MouseDown(6);
    EXPECT_TRUE(heard(GlobalRecord::buildMessage(g->GHead())));
    Global_Module::GParV[6] = 0;
    g->Event_Activate();
    ASSERT_TRUE(waitFor([&] { return !KD_Module::Global_Data.isEmpty(); }));
    EXPECT_EQ(Global_Module::GParV[6], channel);
    EXPECT_EQ(g->ParL(6)->text(), QStringLiteral("Channel %1").arg(channel));
    delete g;
    dialogs_.shown.clear();

    // Short messages carry their MIDI length on the wire.
    Midi_Module::Send_CC(true, 0xC0, 5, 5);
    Midi_Module::Send_CC(true, 0xF8, 0, 0);
    EXPECT_TRUE(heard(QByteArray::fromHex("c005")));
    EXPECT_TRUE(heard(QByteArray::fromHex("f8")));
    EXPECT_FALSE(heard_.contains("c00505"));
    EXPECT_TRUE(dialogs_.shown.isEmpty());

    // Quit writes the labels; the next start finds the ports again by them.
    EXPECT_TRUE(Module_MIDI::KILL_MIDI());
    const QList<QByteArray> lines = readFile(prefsDir() + "brskdv.ini").split('\n');
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines[3], "RT-9:RT-9");
    EXPECT_EQ(lines[5], "RT-9:RT-9");
    delete MIDI_IO::instance();
    Midi_Module::reset();
    startMidi();
    // The ports must be found again by their labels, not by the search.
    MIDI_IO::instance()->SearchForIF()->stop();
    EXPECT_GE(Midi_Module::MIDI_IN_NUMBER, 0);
    EXPECT_GE(Midi_Module::MIDI_OUT_NUMBER, 0);
    EXPECT_TRUE(backend_->isOutputOpen());
    EXPECT_TRUE(backend_->isInputOpen(MidiBackend::Input::Synth));
    heard_.clear();
    Midi_Module::POLL();
    EXPECT_TRUE(heard(Midi_Module::identityRequest()));
    EXPECT_TRUE(waitFor([&] { return MIDI_IO::instance()->StatC()->text().startsWith("Vost KD "); }));
}

class RtMidiNoService : public KdTestEnv {};

TEST_F(RtMidiNoService, ExactlyOneBoxAndTheProgramGoesOn)
{
    // CI has no ALSA sequencer; forcing ALSA reaches the no-client path of the real back end.
    if (QFileInfo::exists("/dev/snd/seq"))
        GTEST_SKIP() << "an ALSA sequencer exists here";
    const QByteArray saved = qgetenv("KD_MIDI_API");
    qputenv("KD_MIDI_API", "alsa");
    ScriptedDialogs dialogs;
    {
        RtMidiBackend backend;
        MidiBackend::install(&backend);
        ZZZZA::MacX = true;
        AppWiring::installMidiSetupView();
        Module_MIDI::MIDI_INITIALIZE();
        EXPECT_EQ(dialogs.messages(), QStringList{"Couldn't create a MIDI Client..."});
        EXPECT_FALSE(backend.openOutput(0, "x"));
        EXPECT_FALSE(backend.send(QByteArray::fromHex("f8")));

        // MIDI Setup: empty lists and a blinking "Not Connected".
        MIDI_IO *w = MIDI_IO::instance();
        EXPECT_TRUE(w->SearchForIF()->isActive());
        w->Event_Activate();
        w->SearchForIF_Action();
        EXPECT_EQ(w->CB_IN()->count() + w->CB_OUT()->count() + w->CB_KB()->count(), 0);
        EXPECT_EQ(w->StatC()->text(), "Not Connected");
        EXPECT_TRUE(w->TimerConn()->isActive());

        // Quit writes the 24-line settings file.
        EXPECT_TRUE(Module_MIDI::KILL_MIDI());
        EXPECT_EQ(readFile(prefsDir() + "brskdv.ini").count('\n'), 24);
        EXPECT_EQ(dialogs.messages().size(), 1);
        delete w;
        MidiSetupView::install(nullptr);
        MidiBackend::install(nullptr);
    }
    qputenv("KD_MIDI_API", saved);
}

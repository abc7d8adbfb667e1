// Bank receive and transmit over a real JACK server: the editor's RtMidi back end against
// the simulated synthesizer as its own program (its bank holds the generated presets). The
// server is started by scripts/test; without one the test is skipped, except under CI=true.

#include "app/App.h"
#include "core/GlobalState.h"
#include "midi/MIDI_IO.h"
#include "midi/RtMidiBackend.h"
#include "protocol/PresetState.h"
#include "support/JackSupport.h"
#include "support/KdTestEnv.h"
#include "support/ScriptedDialogs.h"
#include "support/SimSynth.h"
#include "transfer/M_REC.h"
#include "transfer/M_TRN.h"
#include "transfer/TransferModel.h"

#include <QDeadlineTimer>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace {
using JackSupport::serverAnswers;
using JackSupport::waitFor;

class JackTransfer : public JackSupport::Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        // When the fixture is not ready, SetUp stops here and nothing else is wired.
        if (!ready())
            return;
        A_____A::QHEAD = QByteArray::fromHex("F00405");
        installBackend();
        // Only these start-up steps run, in the program's own order, so the editor is wired as it
        // is at start.
        for (const App::Step &step : App::startupSteps())
            if (QStringList{"Load_Dorran", "Views", "TransferWindows", "SynthInput", "MIDI_INITIALIZE"}.contains(step.name))
                step.run();
        MIDI_IO *w = MIDI_IO::instance();
        // The interface search must end and the status must name the synthesizer before any test
        // traffic. heard_ is then cleared so that only the test's own messages are counted.
        ASSERT_TRUE(waitFor([&] { return !w->SearchForIF()->isActive(); }));
        ASSERT_TRUE(waitFor([&] { return w->StatC()->text().startsWith("Vost KD "); }));
        heard_.clear();
    }
    void TearDown() override
    {
        delete M_REC::existing();
        delete M_TRN::existing();
        Fixture::TearDown();
    }
};

TEST_F(JackTransfer, AWholeBankReceiveAndTransmitMatchTheSimulator)
{
    A_____A::Receive_TYPE = 1;
    M_REC::ShowWindow();
    // The receive window closes itself once the bank is complete. Sixty seconds allows for real
    // pacing over the server.
    ASSERT_TRUE(waitFor([] { return !M_REC::exists(); }, 60000)) << "the receive did not finish";
    for (int s = 0; s < 100; ++s)
        ASSERT_EQ(A_____A::VOST_PRG[s].Data, SimSynth::generatedImage(s)) << s;

    for (int s = 0; s < 100; ++s)
        A_____A::VOST_PRG[s].Data = SimSynth::generatedImage(700 + s);
    heard_.clear();
    M_TRN *t = M_TRN::instance();
    t->ShowTransBank();
    t->HScroll1()->setValue(2);
    t->StartCom_Action();
    ASSERT_TRUE(waitFor([] { return !M_TRN::exists(); }, 60000));
    // The simulator prints every message it receives as one lowercase hex line. Only the lines
    // starting with these bytes are kept as preset dumps.
    const auto dumps = [this] { return heard_.filter(QRegularExpression(QStringLiteral("^f004050503"))); };
    // The transmit window can close before the simulator's output has all been read, so the test
    // waits for 100 dump lines.
    ASSERT_TRUE(waitFor([&] { return dumps().size() >= 100; }, 10000));
    const QStringList got = dumps();
    for (int s = 0; s < 100; ++s)
        EXPECT_EQ(got.value(s), QString::fromLatin1(SimSynth::presetDump(s, SimSynth::generatedImage(700 + s)).toHex()))
            << s;
}

TEST_F(JackTransfer, TheSynthesizerVanishingMidReceiveLeavesAStallAndNoPartialSlot)
{
    for (int s = 0; s < 100; ++s)
        A_____A::VOST_PRG[s].Data = SimSynth::generatedImage(900 + s);
    A_____A::Receive_TYPE = 1;
    // A short pause makes requests follow each other quickly. Ten heard lines show that the
    // receive is under way.
    A_____A::TimeIntRP = 5;
    M_REC::ShowWindow();
    ASSERT_TRUE(waitFor([&] { return heard_.size() >= 10; }, 20000));
    // Closing the simulator's standard input ends its loop, so it stops answering in the middle of
    // the receive.
    synth_.closeWriteChannel();   // the simulator stops
    ASSERT_TRUE(synth_.waitForFinished(5000));
    // With no answers, the stall report appears only after StallMs. The extra three seconds are a
    // margin.
    ASSERT_TRUE(waitFor([] { return M_REC::existing() && M_REC::existing()->Stat()->text() == TransferTexts::NoAnswer; },
                        M_REC::StallMs + 3000));
    for (int s = 0; s < 100; ++s) {
        const QByteArray &d = A_____A::VOST_PRG[s].Data;
        // Each slot must hold either the old image or the received one, never a mixture of the
        // two.
        ASSERT_TRUE(d == SimSynth::generatedImage(s) || d == SimSynth::generatedImage(900 + s)) << s;
    }
    M_REC::existing()->PushButton1_Action();
    EXPECT_FALSE(A_____A::Receive_ON);
    EXPECT_EQ(A_____A::Receive_TYPE, 0);
}
} // namespace

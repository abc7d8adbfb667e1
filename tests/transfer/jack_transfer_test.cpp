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

class JackTransfer : public KdTestEnv {
protected:
    void SetUp() override
    {
        KdTestEnv::SetUp();
        if (!serverAnswers()) {
            if (qgetenv("CI") == "true")
                FAIL() << "No JACK server answers; scripts/test starts one with the dummy driver.";
            GTEST_SKIP() << "No JACK server answers: start one with 'jackd --no-realtime -d dummy' "
                            "or run ./scripts/test.";
        }
        ASSERT_TRUE(JackSupport::startSynth(synth_, heard_)) << "the simulated synthesizer did not start";
        savedApi_ = qgetenv("KD_MIDI_API");
        qputenv("KD_MIDI_API", "jack");
        ZZZZA::MacX = true;
        A_____A::QHEAD = QByteArray::fromHex("F00405");

        backend_ = std::make_unique<RtMidiBackend>();
        MidiBackend::install(backend_.get());
        for (const App::Step &step : App::startupSteps())
            if (QStringList{"Load_Dorran", "Views", "TransferWindows", "SynthInput", "MIDI_INITIALIZE"}.contains(step.name))
                step.run();
        MIDI_IO *w = MIDI_IO::instance();
        ASSERT_TRUE(waitFor([&] { return !w->SearchForIF()->isActive(); }));
        ASSERT_TRUE(waitFor([&] { return w->StatC()->text().startsWith("Vost KD "); }));
        heard_.clear();
    }
    void TearDown() override
    {
        delete M_REC::existing();
        delete M_TRN::existing();
        if (MIDI_IO::exists())
            delete MIDI_IO::instance();
        if (backend_) {
            backend_->shutdown();
            MidiBackend::install(nullptr);
            backend_.reset();
        }
        if (synth_.state() != QProcess::NotRunning) {
            synth_.closeWriteChannel();
            if (!synth_.waitForFinished(5000))
                synth_.kill();
        }
        qputenv("KD_MIDI_API", savedApi_);
        KdTestEnv::TearDown();
    }

    ScriptedDialogs dialogs_;
    QProcess synth_;
    QStringList heard_;
    std::unique_ptr<RtMidiBackend> backend_;
    QByteArray savedApi_;
};

TEST_F(JackTransfer, AWholeBankReceiveAndTransmitMatchTheSimulator)
{
    A_____A::Receive_TYPE = 1;
    M_REC::ShowWindow();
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
    const auto dumps = [this] { return heard_.filter(QRegularExpression(QStringLiteral("^f004050503"))); };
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
    A_____A::TimeIntRP = 5;
    M_REC::ShowWindow();
    ASSERT_TRUE(waitFor([&] { return heard_.size() >= 10; }, 20000));
    synth_.closeWriteChannel();   // the simulator stops
    ASSERT_TRUE(synth_.waitForFinished(5000));
    ASSERT_TRUE(waitFor([] { return M_REC::existing() && M_REC::existing()->Stat()->text() == TransferTexts::NoAnswer; },
                        M_REC::StallMs + 3000));
    for (int s = 0; s < 100; ++s) {
        const QByteArray &d = A_____A::VOST_PRG[s].Data;
        ASSERT_TRUE(d == SimSynth::generatedImage(s) || d == SimSynth::generatedImage(900 + s)) << s;
    }
    M_REC::existing()->PushButton1_Action();
    EXPECT_FALSE(A_____A::Receive_ON);
    EXPECT_EQ(A_____A::Receive_TYPE, 0);
}
} // namespace

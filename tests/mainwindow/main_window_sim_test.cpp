// The main window against the simulated synthesizer: what the dispatch routes to the
// window before it exists, while it is open and after it closed; ADD PRESET answered and
// unanswered; "Receive Preset Sound"; knobs turned on the synthesizer.

#include "app/Wiring.h"
#include "core/GlobalState.h"
#include "library/Vost_Lib_Module.h"
#include "mainwindow/MBANK.h"
#include "mainwindow/MainGrids.h"
#include "mainwindow/ModeTimer.h"
#include "midi/MidiViews.h"
#include "midi/Module_MIDI.h"
#include "panel/KD_Class.h"
#include "params/ControllerInput.h"
#include "params/ParamStore.h"
#include "params/ParamTables.h"
#include "protocol/KD_Protocol.h"
#include "protocol/Mirrane_Module.h"
#include "protocol/PresetState.h"
#include "support/FakeMidiBackend.h"
#include "support/FakeViews.h"
#include "support/KdTestEnv.h"
#include "support/RecordingParamView.h"
#include "support/ScriptedDialogs.h"
#include "support/SimSynth.h"
#include "support/SimSynthHost.h"
#include "support/SimSynthRig.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {
constexpr int Wait = 5000;   // generous: the machine is shared

QByteArray cc(int controller, int value)
{
    QByteArray m(3, '\0');
    m[0] = char(0xB0);
    m[1] = char(controller);
    m[2] = char(value);
    return m;
}

QString nameOf(const QByteArray &image)
{
    Vost_Prog p;
    p.Data = image;
    return p.name();
}

class MainWindowSim : public KdTestEnv, protected SimSynthRig {
protected:
    void SetUp() override
    {
        KdTestEnv::SetUp();
        ASSERT_TRUE(plugInSynth());
        AppWiring::installMainWindowView();
        MBANK::availableWidth = [] { return 1280; };
        synth.editBuffer = SimSynth::generatedImage(5);
    }
    void TearDown() override
    {
        delete SingleWindow<MBANK>::existing();
        MidiInputView::install(nullptr);
        KdTestEnv::TearDown();
    }
    void fromSynth(const QByteArray &bytes)
    {
        midi.inject(MidiBackend::Input::Synth, bytes);
        midi.flush();
    }
    // The window opened and showing the synthesizer's current sound.
    MBANK *openWindow()
    {
        MBANK *w = MBANK::instance();
        w->show();
        const QString name = nameOf(synth.editBuffer);
        EXPECT_TRUE(QTest::qWaitFor([w, name] { return w->KDC()->CName == name; }, Wait));
        return w;
    }

    ScriptedDialogs dialogs;
};

struct FakeEditWindow : InstalledFake<EditWindowView> {
    RecordingParamView *view = nullptr;
    ParamView *panel() override { return view; }
};
} // namespace

TEST_F(MainWindowSim, DispatchReachesTheWindowOnlyWhileItIsOpen)
{
    const QByteArray row3 = SimSynth::generatedImage(33);
    QByteArray damaged = SimSynth::editBufferDump(SimSynth::generatedImage(7));
    damaged = damaged.left(damaged.size() - 60) + char(0xF7);   // the image cut short

    // Before the window: everything routed to it is dropped and nothing builds it.
    Mirrane_Module::req_DUMP_toLIB();
    EXPECT_TRUE(QTest::qWaitFor([] { return !Mirrane_Module::WRITE_ADD_toLIB; }, Wait));
    A_____A::Receive_ON = true;
    fromSynth(SimSynth::presetDump(3, row3));
    A_____A::Receive_ON = false;
    fromSynth(damaged);
    EXPECT_FALSE(MBANK::exists());
    EXPECT_EQ(A_____A::KD_Name, nameOf(synth.editBuffer));

    // Open: the panel shows the synthesizer's sound; rows, notices and the time-out arrive.
    MBANK *w = openWindow();
    EXPECT_EQ(w->PrgGrid()->Cell(3, 1), nameOf(row3));   // from the bank, at opening
    const QByteArray row4 = SimSynth::generatedImage(44);
    A_____A::Receive_ON = true;
    fromSynth(SimSynth::presetDump(4, row4));
    A_____A::Receive_ON = false;
    EXPECT_EQ(w->PrgGrid()->Cell(4, 1), nameOf(row4));
    fromSynth(damaged);
    EXPECT_EQ(w->Stat()->text(), KD_Module::NoticeIgnored);
    midi.closeInput(MidiBackend::Input::Synth);   // the request stays unanswered
    Mirrane_Module::req_DUMP_toWRITE();
    EXPECT_EQ(w->TimerED()->RunMode(), 1);
    Mirrane_Module::resetFlags();
    ASSERT_TRUE(midi.openInput(MidiBackend::Input::Synth, 0));

    // Closed: input still in the queue, rows, notices and requests reach nothing.
    dialogs.yesNo = {true};
    dialogs.questions = {2};   // the added preset left the library unsaved: not saved
    ASSERT_TRUE(w->close());
    w->Stat()->setText("closed");
    const QString shown = w->KDC()->CName;
    const QByteArray late = SimSynth::generatedImage(9);
    Module_MIDI::synthInput(SimSynth::editBufferDump(late));
    EXPECT_EQ(A_____A::KD_Name, nameOf(late));
    EXPECT_EQ(w->KDC()->CName, shown);
    A_____A::Receive_ON = true;
    Module_MIDI::synthInput(SimSynth::presetDump(4, row3));
    A_____A::Receive_ON = false;
    EXPECT_EQ(w->PrgGrid()->Cell(4, 1), nameOf(row4));
    Module_MIDI::synthInput(damaged);
    EXPECT_EQ(w->Stat()->text(), "closed");
    Mirrane_Module::req_DUMP_toLIB();
    EXPECT_EQ(w->TimerED()->RunMode(), 0);
    EXPECT_EQ(MBANK::instance(), w);
}

TEST_F(MainWindowSim, AddPresetAnsweredSilentAndReceivePresetSound)
{
    MBANK *w = openWindow();
    A_____A::Cur_Cat = 3;
    const int before = Vost_Lib_Module::LIB_SIZE(3);

    // Answered: one new item, the synthesizer's sound; the later tick finds nothing to do.
    w->PushBB(0)->click();
    ASSERT_TRUE(QTest::qWaitFor([before] { return Vost_Lib_Module::LIB_SIZE(3) == before + 1; }, Wait));
    EXPECT_EQ(Vost_Lib_Module::LIB_VOST(3, before).name(), nameOf(synth.editBuffer));
    EXPECT_TRUE(QTest::qWaitFor([w] { return w->TimerED()->RunMode() == 0; }, Wait));
    EXPECT_TRUE(dialogs.messages(ScriptedDialogs::Box::Ok).isEmpty());
    EXPECT_EQ(Vost_Lib_Module::LIB_SIZE(3), before + 1);

    // Silent: "Check connection.", then the panel's sound as it stands, flags cleared.
    midi.closeInput(MidiBackend::Input::Synth);
    const QByteArray panelSound = KD_Module::PackVost();
    w->PushBB(0)->click();
    ASSERT_TRUE(QTest::qWaitFor([before] { return Vost_Lib_Module::LIB_SIZE(3) == before + 2; }, Wait));
    EXPECT_EQ(dialogs.messages(ScriptedDialogs::Box::Ok), QStringList({"Check connection."}));
    EXPECT_EQ(Vost_Lib_Module::LIB_VOST(3, before + 1).Data.size(), 169);
    Vost_Prog expected;
    expected.Data = panelSound;
    expected.SetCat(3);
    EXPECT_EQ(Vost_Lib_Module::LIB_VOST(3, before + 1).Data, expected.Data);
    EXPECT_FALSE(Mirrane_Module::WRITE_ADD_toLIB);

    // "Receive Preset Sound" reloads the panel.
    ASSERT_TRUE(midi.openInput(MidiBackend::Input::Synth, 0));
    synth.editBuffer = SimSynth::generatedImage(61);
    w->menuItem("mnuRecC")->trigger();
    const QString name = nameOf(synth.editBuffer);
    EXPECT_TRUE(QTest::qWaitFor([w, name] { return w->KDC()->CName == name; }, Wait));
    EXPECT_EQ(Vost_Lib_Module::LIB_SIZE(3), before + 2);
}

TEST_F(MainWindowSim, KnobsTurnedOnTheSynthesizerRedrawOncePerBurst)
{
    MBANK *w = openWindow();
    QList<ShownValue> log;
    RecordingParamView edit("edit", log);
    FakeEditWindow editWindow;
    editWindow.view = &edit;
    A_____A::EDIT_KD_ON = true;
    int a = -1, b = -1;
    for (int c = 3; c < 128 && b < 0; ++c)
        if (KD_Module::Cont_Map[c] != 0 && c != 33)
            (a < 0 ? a : b) = c;
    ASSERT_GE(b, 0);
    const std::int64_t idA = KD_Module::Cont_Map[a], idB = KD_Module::Cont_Map[b];

    for (int burst = 0; burst < 2; ++burst) {
        log.clear();
        for (int v : {10, 20, 30 + burst})
            midi.inject(MidiBackend::Input::Synth, cc(a, v));
        midi.inject(MidiBackend::Input::Synth, cc(b, 90 - burst));
        midi.flush();
        EXPECT_TRUE(QTest::qWaitFor([] { return Vost_Edit_Module::CCtmr == 0; }, Wait));
        EXPECT_FALSE(w->TimerKB()->counting());
        // One pass: each knob once, with its last value, on the main panel first.
        QList<std::int64_t> ids;
        for (const ShownValue &v : std::as_const(log)) {
            ids << v.id;
            EXPECT_EQ(v.value, KD_Module::get_MParV(v.id));
        }
        EXPECT_EQ(ids.count(idA), 1);
        EXPECT_EQ(ids.count(idB), 1);
    }
}

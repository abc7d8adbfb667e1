#include "MidiTestFixture.h"

#include "app/App.h"
#include "app/Wiring.h"
#include "controls/DrawnControls.h"
#include "mainwindow/MBANK.h"
#include "midi/KeyState.h"
#include "midi/MIDI_IO.h"
#include "midi/MidiListClass.h"
#include "support/SimSynthHost.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <set>

namespace {
// The page controls that are shown, with their geometry, in a fixed order.
QStringList visiblePage(MIDI_IO *w)
{
    QStringList shown;
    for (QWidget *c : {static_cast<QWidget *>(w->CB_IN()), static_cast<QWidget *>(w->CB_OUT()),
                       static_cast<QWidget *>(w->cbi_LB()), static_cast<QWidget *>(w->cbo_LB()),
                       static_cast<QWidget *>(w->CB_KB()), static_cast<QWidget *>(w->cbk_LB()),
                       static_cast<QWidget *>(w->ChKbd()), static_cast<QWidget *>(w->ChKbd_LB())})
        if (c->isVisibleTo(w))
            shown << QStringLiteral("%1,%2,%3,%4").arg(c->x()).arg(c->y()).arg(c->width()).arg(c->height());
    return shown;
}
} // namespace

// The window on a scripted back end; the window is the status sink, as in the program.
class MidiWindowTest : public MidiTest {
protected:
    void SetUp() override
    {
        MidiTest::SetUp();
        AppWiring::installMidiSetupView();
        midi.inputs = {"Synth", "Keys", "Other"};
        midi.outputs = {"Synth", "Other"};
    }
    void TearDown() override
    {
        delete MIDI_IO::instance();
        MIDI_IO::keyIsDown() = [](int) { return false; };
        MIDI_IO::setNotePlayer(nullptr);
        MidiTest::TearDown();
    }
    MIDI_IO *window()
    {
        MIDI_IO *w = MIDI_IO::instance();
        w->setAttribute(Qt::WA_ShowWithoutActivating);
        return w;
    }
    void start(const QString &in = "Synth", const QString &kbd = "", const QString &out = "Synth")
    {
        writeMidiSettings(in, kbd, out);
        Module_MIDI::MIDI_INITIALIZE();
        midi.sent.clear();
    }
    static void click(MidiListClass *l, int row)
    {
        l->doItemsLayout();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(row)).center());
    }
    int polls() const { return int(midi.sent.count(Midi_Module::identityRequest())); }
};

TEST_F(MidiWindowTest, ActivationSelectsTheStoredPortsWithTheirFallbacks)
{
    struct Case {
        int in, kbd, out;          // stored numbers
        int selIn, selKbd, selOut; // rows selected after
        bool ticked;
        int inAfter, outAfter;
    } cases[] = {
        {0, 1, 1, 0, 1, 1, true, 0, 1},
        {2, -1, 0, 2, -1, 0, false, 2, 0},    // no controller: nothing selected, unticked
        {5, 7, 9, 0, -1, 0, false, 0, 0},     // beyond the lists: synth rows fall back to 0
        {-1, 2, -1, -1, 2, -1, true, -1, -1}, // none chosen stays none
    };
    start();
    MIDI_IO *w = window();
    for (const Case &c : cases) {
        Midi_Module::MIDI_IN_NUMBER = c.in;
        Midi_Module::MIDI_KBD_NUMBER = c.kbd;
        Midi_Module::MIDI_OUT_NUMBER = c.out;
        midi.log.clear();
        midi.sent.clear();
        w->Event_Activate();
        const QString what = QStringLiteral("%1 %2 %3").arg(c.in).arg(c.kbd).arg(c.out);
        EXPECT_EQ(w->CB_IN()->selectedRow(), c.selIn) << qPrintable(what);
        EXPECT_EQ(w->CB_KB()->selectedRow(), c.selKbd) << qPrintable(what);
        EXPECT_EQ(w->CB_OUT()->selectedRow(), c.selOut) << qPrintable(what);
        EXPECT_EQ(w->ChKbd()->mValue, c.ticked) << qPrintable(what);
        EXPECT_EQ(Midi_Module::MIDI_IN_NUMBER, c.inAfter) << qPrintable(what);
        EXPECT_EQ(Midi_Module::MIDI_OUT_NUMBER, c.outAfter) << qPrintable(what);
        EXPECT_EQ(Midi_Module::MIDI_KBD_NUMBER, c.kbd) << qPrintable(what);
        EXPECT_EQ(Midi_Module::MC_Enabled, c.kbd >= 0) << qPrintable(what);
        // Re-listing never opens or closes a port; each activation polls once.
        EXPECT_TRUE(midi.log.isEmpty()) << qPrintable(what);
        EXPECT_EQ(polls(), 1) << qPrintable(what);
        EXPECT_EQ(w->StatC()->text(), "Not Connected");
        EXPECT_FALSE(A_____A::GONOT);
    }
    // Empty lists: synthesizer numbers become 0, the box is unticked.
    midi.inputs.clear();
    midi.outputs.clear();
    Midi_Module::MIDI_KBD_NUMBER = 0;
    w->Event_Activate();
    EXPECT_EQ(Midi_Module::MIDI_IN_NUMBER, 0);
    EXPECT_EQ(Midi_Module::MIDI_OUT_NUMBER, 0);
    EXPECT_FALSE(w->ChKbd()->mValue);
    EXPECT_EQ(w->CB_IN()->count(), 0);
}

TEST_F(MidiWindowTest, PicksActivateTheChosenPortsAndKeepTheControllerApart)
{
    start();
    MIDI_IO *w = window();
    w->show();
    w->Event_Activate();
    midi.sent.clear();

    // A new output connects at once and polls; the velocity slider stores its value.
    click(w->CB_OUT(), 1);
    EXPECT_EQ(midi.outLabel, "Other");
    EXPECT_EQ(polls(), 1);
    w->SliderVol()->setValue(0);
    EXPECT_EQ(Key_Piano_Module::MidiVolume, 0);
    EXPECT_EQ(w->LabVol()->text(), "0");

    // Controller page: tick with row 1 selected, then the controller's notes go through.
    w->MSButton2_Changed();
    click(w->CB_KB(), 1);          // unticked: only deactivates
    EXPECT_FALSE(midi.isInputOpen(MidiBackend::Input::Keyboard));
    QTest::mouseClick(w->ChKbd(), Qt::LeftButton);
    EXPECT_TRUE(Midi_Module::MC_Enabled);
    EXPECT_EQ(midi.kbdInLabel, "Keys");
    EXPECT_EQ(Midi_Module::MIDI_KBD_STRING, "Keys");

    // Picking the synthesizer input's row is refused: nothing changes.
    midi.log.clear();
    click(w->CB_KB(), 0);
    EXPECT_TRUE(midi.log.isEmpty());
    EXPECT_EQ(Midi_Module::MIDI_KBD_NUMBER, 1);

    // Moving the synthesizer input onto the controller's port switches the controller off.
    w->MSButton1_Changed();
    click(w->CB_IN(), 1);
    EXPECT_EQ(midi.synthInLabel, "Keys");
    EXPECT_FALSE(midi.isInputOpen(MidiBackend::Input::Keyboard));
    EXPECT_FALSE(w->ChKbd()->mValue);
    EXPECT_FALSE(Midi_Module::MC_Enabled);
    EXPECT_EQ(Midi_Module::MIDI_KBD_STRING, "");
    EXPECT_EQ(Midi_Module::MIDI_KBD_NUMBER, 1);

    // Ticking with no controller row selected deactivates and empties the label.
    w->CB_KB()->SELECT_PORT(-1);
    Midi_Module::MIDI_KBD_STRING = "x";
    QTest::mouseClick(w->ChKbd(), Qt::LeftButton);
    EXPECT_TRUE(Midi_Module::MC_Enabled);
    EXPECT_EQ(Midi_Module::MIDI_KBD_STRING, "");

    // A new channel is stored; nothing is sent at the change.
    ScriptedDialogs menu;
    menu.menuChoices = {9};
    midi.sent.clear();
    QTest::mouseClick(w->MChannel(), Qt::LeftButton);
    EXPECT_EQ(Key_Piano_Module::Midi_CH, 9);
    EXPECT_EQ(w->MChannel()->Cap, "Channel 10");
    EXPECT_TRUE(midi.sent.isEmpty());
}

TEST_F(MidiWindowTest, StatusBlinksWhileOfflineAndRelistsOnlyWhenTheCountChanges)
{
    start();
    MIDI_IO *w = window();
    EXPECT_EQ(w->StatC()->text(),
              "Important: Some MIDI Interfaces require device connections in the Utilities/AudioMIDISetup");
    EXPECT_TRUE(w->TimerConn()->isActive());
    EXPECT_EQ(w->TimerConn()->interval(), 500);
    w->TimerConn_Action();   // first tick: the opening text turns white and the timer stops
    EXPECT_FALSE(w->TimerConn()->isActive());

    w->SetOffLine();
    EXPECT_EQ(w->StatC()->palette().color(QPalette::WindowText), QColor(0xFF, 0x59, 0x59));
    EXPECT_TRUE(w->StatC()->font().bold());
    EXPECT_TRUE(w->TimerConn()->isActive());
    EXPECT_FALSE(w->TimerConn()->isSingleShot());
    const bool shown = w->StatC()->isVisibleTo(w);
    w->TimerConn_Action();
    EXPECT_NE(w->StatC()->isVisibleTo(w), shown);
    EXPECT_TRUE(midi.sent.isEmpty());

    // A swap keeps the counts: no re-listing. A new port: the lists are refilled and polled.
    midi.inputs = {"Synth", "Swapped", "Other"};
    w->TimerConn_Action();
    EXPECT_TRUE(midi.sent.isEmpty());
    midi.inputs << "New";
    w->TimerConn_Action();
    EXPECT_EQ(w->CB_IN()->count(), 4);
    EXPECT_EQ(polls(), 1);

    // The answer comes while blinking has hidden the label: online, visible, white.
    w->StatC()->hide();
    w->SetOnLine("");
    EXPECT_TRUE(w->StatC()->isVisibleTo(w));
    EXPECT_FALSE(w->TimerConn()->isActive());
    EXPECT_EQ(w->StatC()->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_FALSE(w->StatC()->font().bold());
}

TEST_F(MidiWindowTest, InterfaceSearchTakesTheLastInputAndTheFirstOutput)
{
    midi.inputs = {"rt-9:rt-9", "Other", "RT-9:RT-9"};
    midi.outputs = {"Other", "RT-9:RT-9", "RT-9:RT-9"};
    start("", "", "");
    MIDI_IO *w = window();
    EXPECT_TRUE(w->SearchForIF()->isActive());
    EXPECT_TRUE(w->SearchForIF()->isSingleShot());
    EXPECT_EQ(w->SearchForIF()->interval(), 1000);
    w->SearchForIF_Action();
    EXPECT_EQ(midi.openSynthIn, 2);
    EXPECT_EQ(midi.openOut, 1);
    EXPECT_EQ(Midi_Module::MIDI_IN_STRING, "RT-9:RT-9");
    EXPECT_EQ(polls(), 1);
    EXPECT_EQ(w->StatC()->text(), "Not Connected");

    // No matching output: no poll, and the status is left as it was.
    midi.outputs = {"Other"};
    Module_MIDI::GetDeviceNames();
    w->SetOnLine("Online");
    midi.sent.clear();
    w->SearchForIF_Action();
    EXPECT_EQ(polls(), 0);
    EXPECT_EQ(w->StatC()->text(), "Online");

    // The Windows flavour looks for "RT-9".
    ZZZZA::MacX = false;
    midi.inputs = {"RT-9:RT-9", "RT-9"};
    midi.outputs = {"RT-9"};
    Module_MIDI::GetDeviceNames();
    w->SearchForIF_Action();
    EXPECT_EQ(midi.synthInLabel, "RT-9");
    EXPECT_EQ(midi.outLabel, "RT-9");
}

TEST_F(MidiWindowTest, TimerNoteReleasesLetGoKeysAndStopsWhenNoKeyIsHeld)
{
    struct Player : MIDI_IO::NotePlayer {
        std::set<int> keys{6, 1};
        QList<int> offs;
        bool NOTE_KEY(int c) const override { return keys.count(c) > 0; }
        void PlayNoteOff(int c) override
        {
            keys.erase(c);
            offs << c;
        }
    } player;
    MIDI_IO::setNotePlayer(&player);
    std::set<int> held{1, 56};   // S still down, and Shift
    MIDI_IO::keyIsDown() = [&](int c) { return held.count(c) > 0; };
    MIDI_IO *w = window();
    w->startNoteRelease();
    EXPECT_EQ(w->TimerNote()->interval(), 10);
    EXPECT_FALSE(w->TimerNote()->isSingleShot());
    w->TimerNote_Action();
    EXPECT_EQ(player.offs, QList<int>{6});
    EXPECT_TRUE(w->TimerNote()->isActive());
    held = {56};
    w->TimerNote_Action();
    EXPECT_EQ(player.offs, (QList<int>{6, 1}));
    EXPECT_TRUE(w->TimerNote()->isActive());   // Shift keeps it running
    held.clear();
    w->TimerNote_Action();
    EXPECT_FALSE(w->TimerNote()->isActive());
}

TEST_F(MidiWindowTest, PagesPlaceTheControlsAndANewWindowStartsOnTheFirstPage)
{
    MIDI_IO *w = window();
    EXPECT_EQ(w->size(), QSize(604, 275));
    EXPECT_EQ(w->windowTitle(), "MIDI Setup");
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(w->Welcl()->isDefault());
    EXPECT_FALSE(w->Gtt()->isVisibleTo(w));
    EXPECT_EQ(w->MChannel()->geometry(), QRect(152, 180, 110, 18));
    EXPECT_EQ(w->ChKbd()->size(), QSize(20, 20));
    EXPECT_EQ(w->StatC()->geometry(), QRect(5, 3, 579, 18));
    EXPECT_EQ(w->MSButton3()->geometry(), QRect(403, 24, 198, 16));
    // "MIDI Global Channel:" is shown whole, ending 3 pixels left of the chooser, also with
    // a system font wider than its 122-pixel box.
    for (int px : {12, 15}) {
        QFont f = w->mSChanCap()->font();
        f.setPixelSize(px);
        w->mSChanCap()->setFont(f);
        w->SetViews(0);
        const QRect cap = w->mSChanCap()->geometry();
        EXPECT_GE(cap.width(), QFontMetricsF(f).horizontalAdvance("MIDI Global Channel:")) << px;
        EXPECT_GE(cap.width(), 122) << px;
        EXPECT_EQ(cap.right() + 1, 149) << px;
        EXPECT_EQ(cap.top(), 180) << px;
    }

    auto page = [&] { return visiblePage(w); };
    const QStringList first{"20,70,270,100", "302,70,270,100", "20,44,270,20", "302,44,270,20"};
    EXPECT_EQ(page(), first);
    w->SetViews(1);
    EXPECT_EQ(page(), (QStringList{"20,70,270,100", "20,44,270,20", "350,90,20,20", "380,90,213,20"}));
    w->SetViews(0);
    w->SetViews(0);
    EXPECT_EQ(page(), first);
    w->SetViews(2);
    EXPECT_TRUE(page().isEmpty());
    EXPECT_LT(w->CB_KB()->y(), 0);
    EXPECT_LT(w->ChKbd()->x(), 0);

    // Clicking the empty third strip button changes nothing.
    w->SetViews(1);
    QTest::mouseClick(w->MSButton3(), Qt::LeftButton);
    EXPECT_TRUE(w->CB_KB()->isVisibleTo(w));

    // "Done" destroys the window in this flavour; the next one starts on page 0.
    w->show();
    QPointer<MIDI_IO> old(w);
    w->Welcl()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    EXPECT_EQ(visiblePage(window()), first);
}

TEST_F(MidiWindowTest, WindowsFlavourHidesOnCloseUntilTheProgramQuits)
{
    ZZZZA::MacX = false;
    start();
    MIDI_IO *w = window();
    EXPECT_TRUE(w->WinMidiTimer()->isActive());
    EXPECT_EQ(w->WinMidiTimer()->interval(), 100);
    EXPECT_EQ(w->StatC()->text(), "-");
    w->show();
    w->Welcl()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(MIDI_IO::exists());
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(w->WinMidiTimer()->isActive());
    Migration_Module::QUITED = true;
    EXPECT_FALSE(w->Event_CancelClose(true));
}

TEST_F(MidiWindowTest, PaintingInLightAndDarkAndTheListRows)
{
    start();
    MIDI_IO *w = window();
    w->Event_Activate();
    auto pixel = [](QWidget *wd, int x, int y) { return wd->grab().toImage().pixelColor(x, y); };

    // Light appearance: the window paints its own dark grey and a blue-white caption.
    QPalette light = w->palette();
    light.setColor(QPalette::Window, QColor(236, 236, 236));
    w->setPalette(light);
    EXPECT_EQ(pixel(w, 300, 150), QColor(65, 65, 65));
    QImage img = w->grab().toImage();
    bool caption = false;
    for (int x = 47; x < 160; ++x)
        for (int y = 212; y < 225; ++y)
            caption |= img.pixelColor(x, y) == QColor(213, 213, 255);
    EXPECT_TRUE(caption);
    // Dark appearance: no fill of its own, white caption.
    QPalette dark = w->palette();
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    w->setPalette(dark);
    EXPECT_EQ(pixel(w, 300, 150), QColor(30, 30, 30));

    // Rows: 22 high, the selected one gold, the others on the display picture, every row
    // ending in a grey line; black below the last row.
    MidiListClass *l = w->CB_IN();
    l->SELECT_PORT(1);
    EXPECT_EQ(l->visualItemRect(l->item(0)).height(), 22);
    const QImage rows = l->viewport()->grab().toImage();
    const int y0 = l->visualItemRect(l->item(0)).top(), y1 = l->visualItemRect(l->item(1)).top();
    EXPECT_EQ(rows.pixelColor(200, y1 + 3), QColor(0xB3, 0xA4, 0x39));
    EXPECT_NE(rows.pixelColor(200, y0 + 3), QColor(0xB3, 0xA4, 0x39));
    EXPECT_LT(rows.pixelColor(200, y0 + 3).lightness(), 80);   // the dark display picture
    EXPECT_EQ(rows.pixelColor(100, y0 + 21), QColor(0x8F, 0x8F, 0x8F));
    EXPECT_EQ(rows.pixelColor(100, y1 + 21), QColor(0x8F, 0x8F, 0x8F));
    EXPECT_EQ(rows.pixelColor(100, rows.height() - 2), QColor(Qt::black));
    // The number column: amber on the unselected row somewhere left of x 30.
    bool amber = false;
    for (int x = 2; x < 28; ++x)
        for (int y = y0; y < y0 + 20; ++y)
            amber |= rows.pixelColor(x, y) == QColor(0xEC, 0xB6, 0x13);
    EXPECT_TRUE(amber);
}

TEST_F(MidiWindowTest, ListsRaiseActionOnlyForTheUsersChoice)
{
    start();
    MIDI_IO *w = window();
    w->show();
    MidiListClass l;
    l.resize(270, 100);
    l.show();
    int actions = 0;
    QObject::connect(&l, &MidiListClass::Action, [&] { ++actions; });
    l.Set_Ports_In();
    EXPECT_EQ(l.count(), 3);
    EXPECT_EQ(l.PortName.mid(0, 3), (QStringList{"Synth", "Keys", "Other"}));
    l.SELECT_PORT(2);
    EXPECT_EQ(l.selectedRow(), 2);
    l.SELECT_PORT(-1);
    EXPECT_EQ(l.selectedRow(), -1);
    EXPECT_EQ(actions, 0);
    click(&l, 1);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(l.selectedRow(), 1);
}

TEST_F(MidiWindowTest, InProcessTheSearchFindsTheSynthesizerAndItsReplyTurnsTheStatusOnline)
{
    SimSynth synth;
    SimSynthHost host(midi, synth);
    host.replyDelayMs = 5;
    host.splitInto = 2;
    midi.api = MidiLabels::Api::Jack;
    midi.inputs = {"Kestle Dorran Editor:inport", "system:midi_capture_1", "RT-9:RT-9"};
    midi.outputs = {"system:midi_playback_1", "RT-9-01:RT-9", "Kestle Dorran Editor-02:outport"};
    // The program's own wiring: routes, the input filter, then MIDI start-up (no settings file).
    for (const App::Step &step : App::startupSteps())
        if (QStringList{"Views", "SynthInput", "MIDI_INITIALIZE"}.contains(step.name))
            step.run();
    MIDI_IO *w = MIDI_IO::instance();
    ASSERT_TRUE(w->SearchForIF()->isActive());
    // Searched here, once: the timer must not search and poll again while replies are awaited.
    w->SearchForIF()->stop();
    w->SearchForIF_Action();
    EXPECT_EQ(midi.synthInLabel, "RT-9:RT-9");
    EXPECT_EQ(midi.outLabel, "RT-9:RT-9");
    EXPECT_EQ(w->StatC()->text(), "Not Connected");
    const QString online = "Vost KD -Velaris- Rom Software Version  443";
    QTRY_COMPARE_WITH_TIMEOUT(w->StatC()->text(), online, 2000);
    EXPECT_FALSE(w->TimerConn()->isActive());

    // MIDI Setup lists the ports without the editor's own, RT-9 selected both ways.
    w->Event_Activate();
    EXPECT_EQ(w->CB_IN()->PortName.mid(0, w->CB_IN()->count()), (QStringList{"system:midi_capture_1", "RT-9:RT-9"}));
    EXPECT_EQ(w->CB_OUT()->PortName.mid(0, w->CB_OUT()->count()), (QStringList{"system:midi_playback_1", "RT-9:RT-9"}));
    EXPECT_EQ(w->CB_IN()->selectedRow(), 1);
    EXPECT_EQ(w->CB_OUT()->selectedRow(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(w->StatC()->text(), online, 2000);

    // A wrong port gets no answer: the status stays offline.
    Module_MIDI::REACTIVATE_MIDI(-1, 0);
    QTest::qWait(50);
    EXPECT_EQ(w->StatC()->text(), "Not Connected");
    EXPECT_EQ(synth.received.size(), 2);
}

TEST_F(MidiWindowTest, StayingAfterARefusedQuitKeepsMidiWorking)
{
    start();
    ASSERT_TRUE(midi.isOutputOpen());
    // The working bank cannot be written, the MIDI settings can: MIDI saves and closes.
    QDir().mkpath(prefsDir() + "Kestle Dorran Editor/vostkd.dat/blocked");
    dialogs.yesNo = {true, false};   // quit; then stay
    EXPECT_TRUE(Migration_Module::QuitApp());
    ASSERT_TRUE(dialogs.shown.last().contains("vostkd.dat"));
    EXPECT_FALSE(dialogs.shown.last().contains("brskdv.ini"));
    EXPECT_TRUE(midi.log.contains("shutdown"));
    // Staying opens the same ports again, and the synthesizer can be reached.
    EXPECT_EQ(midi.outLabel, "Synth");
    EXPECT_EQ(midi.synthInLabel, "Synth");
    midi.sent.clear();
    Midi_Module::POLL();
    EXPECT_EQ(polls(), 1);
}

TEST_F(MidiWindowTest, MainWindowCommandAndButtonShowMidiSetup)
{
    MBANK *main = MBANK::instance();
    ASSERT_NE(main->mnuMS(), nullptr);
    EXPECT_EQ(main->mnuMS()->text(), "MIDI Setup");
    EXPECT_EQ(main->mnuMS()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
    main->mnuMS()->trigger();
    EXPECT_TRUE(MIDI_IO::instance()->isVisible());
    MIDI_IO::instance()->hide();
    main->PushButton2()->click();
    EXPECT_TRUE(MIDI_IO::instance()->isVisible());
    EXPECT_EQ(main->PushButton2()->text(), "MIDI");
    delete main;
}

TEST(KeyStateFilter, RecordsKeysInVirtualCodesAndLetsAllGoWhenInactive)
{
    KeyState &k = KeyState::instance();
    k.releaseAll();
    QWidget target;
    QTest::keyPress(&target, Qt::Key_Z);
    QTest::keyPress(&target, Qt::Key_Shift);
    EXPECT_TRUE(k.isDown(6));
    EXPECT_TRUE(k.isDown(56));
    QTest::keyRelease(&target, Qt::Key_Z);
    EXPECT_FALSE(k.isDown(6));
    EXPECT_TRUE(k.isDown(56));
    EXPECT_FALSE(k.isDown(200));
    // The note keys of the computer keyboard, in their semitone order.
    const int notes[] = {Qt::Key_Z, Qt::Key_S, Qt::Key_X, Qt::Key_D, Qt::Key_C, Qt::Key_V,
                         Qt::Key_G, Qt::Key_B, Qt::Key_H, Qt::Key_N, Qt::Key_J, Qt::Key_M};
    QList<int> codes;
    for (int key : notes)
        codes << KeyCodes::fromQtKey(key);
    EXPECT_EQ(codes, (QList<int>{6, 1, 7, 2, 8, 9, 5, 11, 4, 45, 38, 46}));
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_FALSE(k.isDown(56));
}

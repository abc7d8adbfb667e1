/*
 * Tests the application's start and quit paths under KdTestEnv, with ScriptedDialogs answering
 * each dialog from queued answers and recording the text it showed. The tests cover the order of
 * the open event's steps and the values it fixes, quit confirmation and its save steps, reporting
 * of save failures, absorbing an exception thrown by an event handler, the main window's close
 * confirmation, and the pop-up menu helper.
 */
#include "app/App.h"
#include "core/GlobalState.h"
#include "core/Migration_Module.h"
#include "mainwindow/MBANK.h"
#include "support/KdTestEnv.h"
#include "support/ScriptedDialogs.h"

#include <QFileInfo>
#include <QMenuBar>
#include <QTimer>
#include <stdexcept>

class AppTest : public KdTestEnv {
protected:
    // Each test queues its answers here before the call that asks.
    ScriptedDialogs dialogs;
};

TEST_F(AppTest, OpenEventRunsItsStepsInOrder)
{
    App::Event_Open();
    const QStringList expected{"MacX", "FillUserBank", "CopyBuffer", "Defaults", "StartMeUp",
                               "LoadKeyList", "QHEAD", "MIDI_INITIALIZE"};
    // These steps keep this relative order; other steps stand in between.
    QStringList seen;
    // Only the listed steps are kept, so added steps in between leave the order check intact.
    for (const QString &s : App::stepsRun())
        if (expected.contains(s))
            seen << s;
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(ZZZZA::MacX);
    EXPECT_EQ(A_____A::QHEAD, QByteArray("\xF0\x04\x05", 3));
    EXPECT_EQ(Key_Piano_Module::KeyListCol[60], "C3");
}

TEST_F(AppTest, VelocityAndBaseNoteAreFixedAtEveryStart)
{
    // Writing a settings file first shows that velocity 100 and base note 60 are set even when a
    // file is present.
    writeFile(prefsDir() + "vostkd.ini", "\n\n0\n0\n0\n55\n0\n0\n3\n0\n");
    App::Event_Open();
    EXPECT_EQ(Key_Piano_Module::MidiVolume, 100);
    EXPECT_EQ(Key_Piano_Module::octave, 60);
    EXPECT_EQ(Key_Piano_Module::Midi_CH, 3);
    EXPECT_EQ(A_____A::BITRES, 1);
}

TEST_F(AppTest, QuitAnsweredNoWritesNothingAndAsksAgain)
{
    dialogs.yesNo = {false};
    // QuitApp returns true when the quit is refused and false when it may go ahead, as the No and
    // Yes answers below show.
    EXPECT_TRUE(Migration_Module::QuitApp());
    EXPECT_FALSE(Migration_Module::QUITED);
    EXPECT_FALSE(QFileInfo::exists(prefsDir() + "vostkd.ini"));
    EXPECT_EQ(dialogs.shown, QStringList{"yesno: Are you sure you want to exit?"});

    dialogs.yesNo = {true};
    EXPECT_FALSE(Migration_Module::QuitApp());
    EXPECT_TRUE(QFileInfo::exists(prefsDir() + "vostkd.ini"));
    EXPECT_TRUE(QFileInfo::exists(prefsDir() + "brskdv.ini"));
    // Once confirmed, further close requests pass without asking or saving again.
    QFile::remove(prefsDir() + "vostkd.ini");
    EXPECT_FALSE(Migration_Module::QuitApp());
    EXPECT_FALSE(QFileInfo::exists(prefsDir() + "vostkd.ini"));
    EXPECT_EQ(dialogs.shown.size(), 2);
}

TEST_F(AppTest, QuitSavesInOrder)
{
    QStringList names;
    for (const App::SaveStep &s : App::quitSaveSteps())
        names << s.what;
    // Only the first and last save steps are fixed; the steps between may change order.
    EXPECT_EQ(names.indexOf("vostkd.ini"), 0);
    EXPECT_EQ(names.last(), "brskdv.ini");
}

TEST_F(AppTest, FailingSaveStepIsNamedAndQuitCanBeRefused)
{
    // The Preferences folder is a file: neither settings file can be written.
    const QString bogus = prefsDir() + "blocked";
    writeFile(bogus, "x");
    // Pointing KD_PREFS_DIR at a plain file makes both settings writes fail.
    qputenv("KD_PREFS_DIR", bogus.toLocal8Bit());

    // The two answers are used in turn: the first by the quit question, the second by the failure
    // report.
    dialogs.yesNo = {true, false};  // yes, quit; then no, don't quit without saving
    EXPECT_TRUE(Migration_Module::QuitApp());
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_TRUE(dialogs.shown[1].contains("vostkd.ini"));
    EXPECT_TRUE(dialogs.shown[1].contains("brskdv.ini"));
    EXPECT_TRUE(dialogs.shown[1].contains("Quit anyway?"));
    EXPECT_FALSE(Migration_Module::QUITED);

    // The user mends the folder and quits again: every step is tried again.
    qputenv("KD_PREFS_DIR", prefsDir().toLocal8Bit());
    dialogs.yesNo = {true};
    EXPECT_FALSE(Migration_Module::QuitApp());
    EXPECT_TRUE(QFileInfo::exists(prefsDir() + "vostkd.ini"));
    EXPECT_TRUE(QFileInfo::exists(prefsDir() + "brskdv.ini"));
}

TEST_F(AppTest, ExceptionInAHandlerIsAbsorbed)
{
    bool after = false;
    // The second timer firing after the throwing one shows that the event loop kept running.
    QTimer::singleShot(0, [] { throw std::runtime_error("boom"); });
    QTimer::singleShot(5, [&] { after = true; });
    // exit() leaves the event loop without closing windows: quit() would ask the main
    // window, which a test before this one may have left open.
    QTimer::singleShot(20, qApp, [] { QCoreApplication::exit(0); });
    qApp->exec();
    EXPECT_TRUE(after);
    EXPECT_TRUE(App::Event_UnhandledException("x"));
}

TEST_F(AppTest, MainWindowClosesOnlyAfterYesAndAppMenuBringsItForward)
{
    MBANK *w = MBANK::instance();
    w->hide();
    ASSERT_NE(App::instance(), nullptr);
    EXPECT_TRUE(App::instance()->_EditBanks_Action());
    EXPECT_TRUE(w->isVisible());
    w->hide();
    // Both menu actions bring back a hidden main window.
    EXPECT_TRUE(App::instance()->_VoiceMenu_Action());
    EXPECT_TRUE(w->isVisible());

    dialogs.yesNo = {false};
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
}

TEST(ShellHelpers, PopClickMenuReturnsIndexOrMinusOne)
{
    ScriptedDialogs d;
    // An empty menu returns -1 without showing anything.
    EXPECT_EQ(Migration_Module::PopClickMenu({}), -1);
    EXPECT_TRUE(d.shown.isEmpty());
    d.menuChoices = {1, -1, 6};
    EXPECT_EQ(Migration_Module::PopClickMenu({"a", "b", "c"}), 1);
    EXPECT_EQ(Migration_Module::PopClickMenu({"a", "b", "c"}), -1);
    // Index 6 counts the "-" entry as an item.
    EXPECT_EQ(Migration_Module::PopClickMenu({"Copy", "Paste", "Cut", "Delete", "Rename", "-", "Select All"}), 6);
}

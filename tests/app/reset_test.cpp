// The reset built from the subsystems' registrations leaves every view, target, hook,
// observer and flag at its default, so no test inherits another's wiring or state.

#include "app/App.h"
#include "app/Subsystems.h"
#include "collections/CollectionFiles.h"
#include "collections/MirraneClass.h"
#include "app/Wiring.h"
#include "core/GlobalState.h"
#include "core/MenuBarApp.h"
#include "core/Reset.h"
#include "core/Settings.h"
#include "genetics/GeneticsViews.h"
#include "library/LibraryViews.h"
#include "library/Vost_Bank.h"
#include "mainwindow/RenamePanel.h"
#include "panel/PanelViews.h"
#include "midi/MidiViews.h"
#include "midi/Midi_Module_State.h"
#include "params/WindowViews.h"
#include "protocol/KD_Protocol.h"
#include "protocol/Mirrane_Module.h"
#include "protocol/PresetState.h"
#include "protocol/ProtocolViews.h"
#include "transfer/TransferModel.h"

#include "support/KdTestEnv.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {
// Planted adds nothing to the view type V; it only gives the test an object of each view type that
// it owns and can pass to install.
template <class V>
struct Planted : V {};

// Every view and target the program installs, with a planted implementation each.
struct AllViews {
    // There is one planted member for each of the fifteen view types. installAll and installed
    // name the same fifteen types in the same order, so the count of 15 the test asserts depends
    // on the two lists matching.
    Planted<MidiSetupView> setup;
    Planted<MidiInputView> input;
    Planted<MainWindowView> main;
    Planted<EditWindowView> edit;
    Planted<InputTargets> targets;
    Planted<ReceiveWindowView> receive;
    Planted<GlobalsView> globals;
    Planted<UpdaterView> updater;
    Planted<MorpherView> morpher;
    Planted<WritePresetView> write;
    Planted<TransmitWindowView> transmit;
    Planted<GeneticsView> genetics;
    Planted<MirraneView> mirrane;
    Planted<RenameWindowView> rename;
    Planted<GeneticsEditorView> geneticsEditor;

    // Each member goes to its own type's install. A type left out here would show up as a count
    // below 15 before the reset.
    void installAll()
    {
        MidiSetupView::install(&setup);
        MidiInputView::install(&input);
        MainWindowView::install(&main);
        EditWindowView::install(&edit);
        InputTargets::install(&targets);
        ReceiveWindowView::install(&receive);
        GlobalsView::install(&globals);
        UpdaterView::install(&updater);
        MorpherView::install(&morpher);
        WritePresetView::install(&write);
        TransmitWindowView::install(&transmit);
        GeneticsView::install(&genetics);
        MirraneView::install(&mirrane);
        RenameWindowView::install(&rename);
        GeneticsEditorView::install(&geneticsEditor);
    }
    // Returns the names of the view types that report themselves installed, in a fixed order.
    // After a full reset the list is empty.
    QStringList installed() const
    {
        QStringList out;
        // Appends the name only when on is true, so the list holds just the installed types.
        auto check = [&](bool on, const char *name) {
            if (on)
                out << name;
        };
        check(MidiSetupView::isInstalled(), "MidiSetupView");
        check(MidiInputView::isInstalled(), "MidiInputView");
        check(MainWindowView::isInstalled(), "MainWindowView");
        check(EditWindowView::isInstalled(), "EditWindowView");
        check(InputTargets::isInstalled(), "InputTargets");
        check(ReceiveWindowView::isInstalled(), "ReceiveWindowView");
        check(GlobalsView::isInstalled(), "GlobalsView");
        check(UpdaterView::isInstalled(), "UpdaterView");
        check(MorpherView::isInstalled(), "MorpherView");
        check(WritePresetView::isInstalled(), "WritePresetView");
        check(TransmitWindowView::isInstalled(), "TransmitWindowView");
        check(GeneticsView::isInstalled(), "GeneticsView");
        check(MirraneView::isInstalled(), "MirraneView");
        check(RenameWindowView::isInstalled(), "RenameWindowView");
        check(GeneticsEditorView::isInstalled(), "GeneticsEditorView");
        return out;
    }
};
} // namespace

// Plants a view for every type, a callback in every seam and a non-default value in each flag,
// store and unread marker. It then checks that one call to resetAllGlobalState undoes every one of
// them.
TEST(Reset, EveryViewHookObserverAndFlagIsBackToItsDefault)
{
    AllViews views;
    views.installAll();
    // All fifteen must be installed first; otherwise an empty list after the reset would not prove
    // that the reset removed them.
    ASSERT_EQ(views.installed().size(), 15);

    int observed = 0;
    // Counts every dispatch the observer sees. A message that still reached this lambda after the
    // reset would leave observed above zero.
    Midi_KD_Module::setDispatchObserver([&](const QByteArray &) { ++observed; });
    int renamedThroughSeam = 0;
    RenamePanelSeam::install([&](const QString &, std::int64_t, std::int64_t, std::int64_t) { ++renamedThroughSeam; });
    // This clock source returns -1. A non-negative nowMs after the reset therefore shows that this
    // source was replaced.
    TransferClock::setSource([] { return std::int64_t(-1); });
    // A do-nothing hook is enough: the check afterwards is only that the hook is empty again.
    FileH::beforeReadHook() = [](const QString &) {};

    A_____A::EDIT_B_ON = A_____A::EDIT_KD_ON = A_____A::GONOT = A_____A::S_H_on = true;
    A_____A::Transmit_ON = A_____A::Receive_ON = true;
    A_____A::VOST_PRG[3].Data = "x";
    ZZZZA::COPX[0].Data = "y";
    Mirrane_Module::WRITE_ADD_toWRITE = Mirrane_Module::WRITE_ADD_toLIB = Mirrane_Module::WRITE_ADD_toMIRR = true;
    Migration_Module::QUITED = true;
    Midi_KD_Module::midimex = "partial";
    // A collection object made here. After the reset FileH::MrC must be empty, not merely a fresh
    // object.
    FileH::MrC = std::make_unique<MirraneClass>();
    Additions_Module::mainSettingsUnread().mark();
    Vost_File_Load_Module::bankUnread().mark();
    Midi_Module::settingsUnread().mark();

    resetAllGlobalState();

    EXPECT_EQ(views.installed(), QStringList());
    // A short system-exclusive message, framed by F0 and F7. With the observer removed, receiving
    // it must leave observed at 0.
    KD_Module::MidiExclRec(QByteArray::fromHex("F0040507F7"));
    EXPECT_EQ(observed, 0);
    RenamePanelSeam::call(QStringLiteral("Name"), 99, 0, 0);   // mode 99 changes nothing
    // This stays zero only if the seam no longer reaches the lambda installed above.
    EXPECT_EQ(renamedThroughSeam, 0);
    EXPECT_GE(TransferClock::nowMs(), 0) << "the steady clock is back";
    EXPECT_FALSE(FileH::beforeReadHook());
    EXPECT_FALSE(A_____A::EDIT_B_ON || A_____A::EDIT_KD_ON || A_____A::GONOT || A_____A::S_H_on);
    EXPECT_FALSE(A_____A::Transmit_ON || A_____A::Receive_ON);
    EXPECT_TRUE(A_____A::VOST_PRG[3].Data.isEmpty());
    EXPECT_TRUE(ZZZZA::COPX[0].Data.isEmpty());
    EXPECT_FALSE(Mirrane_Module::WRITE_ADD_toWRITE || Mirrane_Module::WRITE_ADD_toLIB || Mirrane_Module::WRITE_ADD_toMIRR);
    EXPECT_FALSE(Migration_Module::QUITED);
    EXPECT_TRUE(Midi_KD_Module::midimex.isEmpty());
    EXPECT_FALSE(FileH::MrC) << "the collection is made again at the next start";
    EXPECT_FALSE(Additions_Module::mainSettingsUnread().isMarked() || Vost_File_Load_Module::bankUnread().isMarked() ||
                 Midi_Module::settingsUnread().isMarked());
}

// resetProgramState clears program flags such as EDIT_B_ON but leaves installed views in place.
// Only resetAllGlobalState also uninstalls them.
TEST(Reset, StateResetKeepsTheInstalledViews)
{
    Planted<MainWindowView> main;
    MainWindowView::install(&main);
    A_____A::EDIT_B_ON = true;
    resetProgramState();
    EXPECT_TRUE(MainWindowView::isInstalled());
    EXPECT_FALSE(A_____A::EDIT_B_ON);
    resetAllGlobalState();
    EXPECT_FALSE(MainWindowView::isInstalled());
}

// The scripted dialogs answer whatever the real start-up shows, so Event_Open runs without waiting
// for a user.
class ResetAfterStart : public KdTestEnv {
protected:
    ScriptedDialogs dialogs;
};

// The real start-up installs the input targets, the MIDI views and the rename view itself. The
// reset must remove these as well as the views a test plants.
TEST_F(ResetAfterStart, TheProgramsWiringIsUndoneToo)
{
    App::Event_Open();
    EXPECT_TRUE(InputTargets::isInstalled());
    EXPECT_TRUE(MidiInputView::isInstalled());
    EXPECT_TRUE(MidiSetupView::isInstalled());
    EXPECT_TRUE(RenameWindowView::isInstalled());
    resetAllGlobalState();
    EXPECT_FALSE(InputTargets::isInstalled() || MidiInputView::isInstalled() || MidiSetupView::isInstalled() ||
                 RenameWindowView::isInstalled());
}

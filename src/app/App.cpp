#include "app/App.h"

#include "app/Subsystems.h"
#include "app/Wiring.h"

#include "collections/MirraneClass.h"
#include "core/AtomicFile.h"
#include "core/DamagedFile.h"
#include "core/Dialogs.h"
#include "core/FileTypes.h"
#include "core/GlobalState.h"
#include "core/MenuBarApp.h"
#include "core/Paths.h"
#include "core/NoteNames.h"
#include "core/SelectKD.h"
#include "core/Settings.h"
#include "library/Vost_Bank.h"
#include "library/Vost_Lib_Module.h"
#include "mainwindow/MBANK.h"
#include "midi/Midi_Module.h"
#include "midi/Midi_Module_State.h"
#include "midi/Module_MIDI.h"
#include "params/ParamTables.h"
#include "protocol/KD_Protocol.h"
#include "protocol/PresetState.h"

#include <exception>

namespace {
QStringList stepLog;

void guarded(const std::function<void()> &f)
{
    try {
        f();
    } catch (const std::exception &e) {
        App::Event_UnhandledException(e.what());
    } catch (...) {
        App::Event_UnhandledException("unknown");
    }
}

} // namespace

App::App(int &argc, char **argv) : QApplication(argc, argv)
{
    // No display name of its own: Qt would append it to every window's title on Linux,
    // and each window's title is exactly its own text ("Rename", "Kestle Dorran Tonewright").
    setApplicationName(QStringLiteral("Kestle Dorran Editor"));
    setApplicationVersion(QStringLiteral(KD_VERSION_TEXT));
    joinModelSubsystems();
    Migration_Module::setQuitSaveSteps(quitSaveSteps());
    AppMenuView::install(this);
    KD_FileTypes::_Initialize();
    (void)MenuBarApp::instance();
}

App::~App() { AppMenuView::uninstall(this); }

App *App::instance() { return qobject_cast<App *>(QCoreApplication::instance()); }

std::vector<App::Step> App::startupSteps()
{
    return {
        // None of the user's files is read yet. Until a file's own step reads it (or this run
        // makes its data), a session that ends while the start-up waits leaves it as it is.
        {QStringLiteral("Unread"), [] {
             Additions_Module::mainSettingsUnread().mark();
             Vost_File_Load_Module::bankUnread().mark();
             Midi_Module::settingsUnread().mark();
         }},
        {QStringLiteral("MacX"), [] { ZZZZA::MacX = true; }},
        // What interrupted saves of the program's own files left beside them, before anything
        // reads them: the settings files, the working bank, the collection file and the copies
        // of damaged ones. Temporary files of live saves (another copy of the program's) stay.
        {QStringLiteral("Leftovers"), [] {
             QList<AtomicFile::SystemPath> files{Additions_Module::settingsFilePath(Additions_Module::MainSettingsChannel),
                                                 Additions_Module::settingsFilePath(Additions_Module::MidiSettingsChannel)};
             for (const QString &data : {Additions_Module::Path_EditorData(), MirraneClass::Path_MirraneData()})
                 if (!data.isEmpty())
                     files << data << KD_DataFiles::copyPaths(data);
             AtomicFile::removeLeftovers(files);
         }},
        {QStringLiteral("FillUserBank"),
         [] {
             for (int i = 0; i <= 99; ++i)
                 A_____A::VOST_PRG[i] = Vost_Prog{};
         }},
        {QStringLiteral("CopyBuffer"), [] { ZZZZA::COPX[0] = Vost_Prog{}; }},
        {QStringLiteral("Defaults"),
         [] {
             A_____A::BITRES = 1;
             Key_Piano_Module::MidiVolume = 100;
             Key_Piano_Module::octave = 60;
         }},
        {QStringLiteral("Load_Dorran"), [] { KD_Module::Load_Dorran(); }},
        {QStringLiteral("StartMeUp"), [] { app_module::StartMeUp(); }},
        {QStringLiteral("LoadKeyList"), [] { Midi_KD_Module::LoadKeyList(); }},
        {QStringLiteral("PreLoad_Vost"), [] { Vost_File_Load_Module::PreLoad_Vost(); }},
        // First start: ask for the edition once the stored settings and the working bank are in.
        {QStringLiteral("SelectKD"), [] { SelectKD::AskWhenNoModel(); }},
        // Without an edition the working bank could not give empty slots the default preset;
        // once one is chosen they get it (no default exists while the edition is still 0).
        {QStringLiteral("DefaultEmptySlots"), [] { Vost_File_Load_Module::DefaultEmptySlots(); }},
        {QStringLiteral("QHEAD"), [] { A_____A::QHEAD = QByteArray("\xF0\x04\x05", 3); }},
        // The bank collection, read from its data file.
        {QStringLiteral("MrC"), [] { FileH::createMrC(); }},
        // What the protocol and the library reach above themselves (app/Wiring.h).
        {QStringLiteral("Views"), [] {
             AppWiring::installViews();
             AppWiring::installMainWindowView();
             AppWiring::installEditWindowView();
             AppWiring::installGlobalsView();
             AppWiring::installRenameWindowView();
             AppWiring::installKeyboard();
             AppWiring::installGeneticsViews();
             AppWiring::installMorpherView();
             AppWiring::installWritePresetView();
         }},
        // The bank transfer and OS update windows, made when first opened.
        {QStringLiteral("TransferWindows"), [] { AppWiring::installTransferWindows(); }},
        // Every block from the synthesizer's input goes to the SysEx filter.
        {QStringLiteral("SynthInput"), [] { AppWiring::installSynthInput(); }},
        // Last: reads "brskdv.ini", opens the saved ports and arms the interface search.
        {QStringLiteral("MIDI_INITIALIZE"), [] {
             AppWiring::installMidiSetupView();
             Module_MIDI::MIDI_INITIALIZE();
         }},
    };
}

std::vector<App::SaveStep> App::quitSaveSteps()
{
    // A step writes its file only when the run holds its data: read from the file, or made
    // in this run. Each writer leaves a file still unread as it is (a session that ended while
    // the start-up waited for the user), and the collection exists only once its step has run.
    return {
        {QStringLiteral("vostkd.ini"), [] { return Additions_Module::ReadWriteIni(QStringLiteral("W")); }},
        {QStringLiteral("vostkd.dat"), [] { return Vost_File_Load_Module::PreSave_Vost(); }},
        {QStringLiteral("rtq7mirranebanks.dat"), [] { return !FileH::MrC || FileH::MrC->saveAtQuit(); }},
        // Last: writes "brskdv.ini", then closes the ports and the MIDI client; a user who
        // stays after another step failed gets MIDI back.
        {QStringLiteral("brskdv.ini"), [] { return Module_MIDI::KILL_MIDI(); }, [] { Module_MIDI::MIDI_INITIALIZE(); }},
    };
}

void App::Event_Open()
{
    stepLog.clear();
    const bool quitBefore = Migration_Module::QUITED;
    for (const Step &s : startupSteps()) {
        stepLog << s.name;
        guarded(s.run);
        // The session ended while this step waited for the user: what there was is saved,
        // and the program ends without the steps that remain.
        if (!quitBefore && Migration_Module::QUITED)
            break;
    }
}

const QStringList &App::stepsRun() { return stepLog; }

bool App::Event_CancelClose() { return Migration_Module::QuitApp(); }

bool App::Event_UnhandledException(const char *)
{
    // The handler in which it arose has ended; nothing is shown and the program goes on.
    return true;
}

bool App::_VoiceMenu_Action()
{
    MBANK *w = MBANK::instance();
    w->show();
    w->raise();
    w->activateWindow();
    return true;
}

bool App::_EditBanks_Action() { return _VoiceMenu_Action(); }

bool App::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        Event_UnhandledException(e.what());
    } catch (...) {
        Event_UnhandledException("unknown");
    }
    return false;
}

#include "core/App.h"

#include "core/Dialogs.h"
#include "core/FileTypes.h"
#include "core/GlobalState.h"
#include "core/MenuBarApp.h"
#include "core/NoteNames.h"
#include "core/SelectKD.h"
#include "core/Settings.h"
#include "library/Vost_Bank.h"
#include "library/Vost_Lib_Module.h"
#include "mainwindow/MBANK.h"
#include "midi/MIDI_IO.h"
#include "midi/Midi_Module.h"
#include "midi/Module_MIDI.h"
#include "params/ControllerInput.h"
#include "params/LabelModule.h"
#include "params/ParamTables.h"
#include "protocol/KD_Protocol.h"
#include "protocol/KD_Routes.h"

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

// The slots of the protocol's routing table, one line per registered target. Subsystems
// that have not landed yet leave their slots empty.
void wireRoutes()
{
    KD_Routes::Table &r = KD_Routes::routes();
    r.ActiveSensing = [](std::int64_t c, std::int64_t v) { KD_Module::ActiveSensing(c, v); };
    r.Libra_AddCurrent = [] { Vost_Lib_Module::Libra_AddCurrent(); };
    r.Bank_DisplayAll = [] { Vost_Bank_Module::Bank_DisplayAll(); };
    r.MIDI_IO_SetOnLine = [](const QString &text) {
        if (Midi_Module::StatusSink *s = Midi_Module::status())
            s->SetOnLine(text);
    };
}
} // namespace

App::App(int &argc, char **argv) : QApplication(argc, argv)
{
    // No display name of its own: Qt would append it to every window's title on Linux,
    // and each window's title is exactly its own text ("Rename", "Kestle Dorran Tonewright").
    setApplicationName(QStringLiteral("Kestle Dorran Editor"));
    setApplicationVersion(QStringLiteral("4.0.1"));
    KD_FileTypes::_Initialize();
    LabelModule::setBeepHook([] { Dialogs::current().beep(); });
    (void)MenuBarApp::instance();
}

App::~App() = default;

App *App::instance() { return qobject_cast<App *>(QCoreApplication::instance()); }

std::vector<App::Step> App::startupSteps()
{
    return {
        {QStringLiteral("MacX"), [] { ZZZZA::MacX = true; }},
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
        {QStringLiteral("DefaultEmptySlots"),
         [] {
             for (Vost_Prog &slot : A_____A::VOST_PRG)
                 if (slot.Data.isEmpty())
                     slot.INITIALIZE();
         }},
        {QStringLiteral("QHEAD"), [] { A_____A::QHEAD = QByteArray("\xF0\x04\x05", 3); }},
        // The protocol's routing table (protocol/KD_Routes.h): each subsystem registers its
        // slots here, once.
        {QStringLiteral("Routes"), [] { wireRoutes(); }},
        // Every block from the synthesizer's input goes to the SysEx filter.
        {QStringLiteral("SynthInput"),
         [] { Midi_Module::setInputSink([](const QByteArray &block) { Midi_KD_Module::SysexFilter(block); }); }},
        // Last: reads "brskdv.ini", opens the saved ports and arms the interface search.
        {QStringLiteral("MIDI_INITIALIZE"), [] {
             MIDI_IO::registerWiring();
             Module_MIDI::MIDI_INITIALIZE();
         }},
    };
}

std::vector<App::SaveStep> App::quitSaveSteps()
{
    return {
        {QStringLiteral("vostkd.ini"), [] { return Additions_Module::ReadWriteIni(QStringLiteral("W")); }},
        {QStringLiteral("vostkd.dat"), [] { return Vost_File_Load_Module::PreSave_Vost(); }},
        // Last: writes "brskdv.ini", then closes the ports and the MIDI client.
        {QStringLiteral("brskdv.ini"), [] { return Module_MIDI::KILL_MIDI(); }},
    };
}

void App::Event_Open()
{
    stepLog.clear();
    for (const Step &s : startupSteps()) {
        stepLog << s.name;
        guarded(s.run);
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

namespace Migration_Module {
bool QuitApp()
{
    if (QUITED)
        return false;
    if (!Dialogs::current().askYesNo(QStringLiteral("Are you sure you want to exit?")))
        return true;
    QUITED = true;

    QStringList failed;
    for (const App::SaveStep &s : App::quitSaveSteps()) {
        bool ok = false;
        try {
            ok = s.run();
        } catch (...) {
            ok = false;
        }
        if (!ok)
            failed << s.what;
    }
    if (failed.isEmpty())
        return false;

    // Something was not saved: say what, and let the user stay to try again.
    const QString text = QStringLiteral("These could not be saved:\n") + failed.join(QLatin1Char('\n'))
                         + QStringLiteral("\n\nQuit anyway?");
    if (Dialogs::current().askYesNo(text))
        return false;
    QUITED = false;
    // Staying: the MIDI step closed MIDI once it had saved its settings; open it again.
    if (!failed.contains(QStringLiteral("brskdv.ini")))
        Module_MIDI::MIDI_INITIALIZE();
    return true;
}
} // namespace Migration_Module

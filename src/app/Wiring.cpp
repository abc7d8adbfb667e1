#include "app/Wiring.h"

#include "globals/GLB.h"
#include "midi/MIDI_IO.h"
#include "mainwindow/RenWin.h"
#include "midi/MidiViews.h"
#include "protocol/ProtocolViews.h"
#include "panel/PanelViews.h"

namespace AppWiring {
namespace {
// The MIDI Setup window is made on first use and, in the macOS-like flavour, destroyed
// when closed: every call goes to the window of the moment, made anew when needed.
struct MidiSetupWindow final : MidiSetupView {
    void SetOffLine() override { MIDI_IO::instance()->SetOffLine(); }
    void SetOnLine(const QString &text) override { MIDI_IO::instance()->SetOnLine(text); }
    void armInterfaceSearch() override { MIDI_IO::instance()->armInterfaceSearch(); }
    void startIdleTimer() override { MIDI_IO::instance()->startIdleTimer(); }
    void startNoteRelease() override { MIDI_IO::instance()->startNoteRelease(); }
    void controllerSwitchedOff() override { MIDI_IO::instance()->controllerSwitchedOff(); }
};

// The Global Settings window is made on first use and destroyed when closed.
struct GlobalsWindow final : GlobalsView {
    void Display() override { GLB::instance()->Display(); }
};

// The rename window is made on first use and retired when it closes.
struct RenameWindow final : RenameWindowView {
    void ShowMe(const QString &type, const QString &name, std::int64_t number) override
    {
        RenWin::ShowMe(type, name, number);
    }
};
} // namespace

void installGlobalsView()
{
    static GlobalsWindow window;
    GlobalsView::install(&window);
}

void installRenameWindowView()
{
    static RenameWindow window;
    RenameWindowView::install(&window);
}

void installMidiSetupView()
{
    static MidiSetupWindow window;
    MidiSetupView::install(&window);
}
} // namespace AppWiring

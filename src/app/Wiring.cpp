#include "app/Wiring.h"

#include "midi/MIDI_IO.h"
#include "midi/MidiViews.h"
#include "library/LibraryViews.h"
#include "protocol/ProtocolViews.h"
#include "transfer/M_REC.h"
#include "transfer/M_TRN.h"
#include "transfer/M_UP.h"

#include <QLabel>
#include <QProgressBar>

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

// The protocol's calls during a bank receive reach the open receive window only; without
// one they do nothing and create nothing.
struct ReceiveWindow final : ReceiveWindowView {
    void Show() override { M_REC::ShowWindow(); }
    void PBar(std::int64_t value) override
    {
        if (M_REC *w = M_REC::existing())
            w->PBar()->setValue(int(value));
    }
    void Stat(const QString &text) override
    {
        if (M_REC *w = M_REC::existing())
            w->Stat()->setText(text);
    }
    void Fire_Req(std::int64_t type, std::int64_t slot, std::int64_t third) override
    {
        if (M_REC *w = M_REC::existing())
            w->Fire_Req(type, slot, third);
    }
    void Close() override
    {
        if (M_REC *w = M_REC::existing())
            w->close();
    }
};

struct UpdaterWindow final : UpdaterView {
    void Success(const QByteArray &reply) override
    {
        if (M_UP *w = M_UP::existing())
            w->Success(reply);
    }
};

struct TransmitWindow final : TransmitWindowView {
    void ShowTransBank() override { M_TRN::instance()->ShowTransBank(); }
};
} // namespace

void installTransferWindows()
{
    static ReceiveWindow receive;
    static UpdaterWindow updater;
    static TransmitWindow transmit;
    ReceiveWindowView::install(&receive);
    UpdaterView::install(&updater);
    TransmitWindowView::install(&transmit);
}

void installMidiSetupView()
{
    static MidiSetupWindow window;
    MidiSetupView::install(&window);
}
} // namespace AppWiring

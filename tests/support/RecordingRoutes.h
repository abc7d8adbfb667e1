#pragma once
// A recording fake of everything the protocol reaches above itself (protocol/ProtocolViews.h,
// the main and editing windows' views, the MIDI Setup window's status): each is installed
// and logs its call, with its arguments, into one ordered log. Given a test back end, every message
// sent is logged in the same list, so tests can assert the order of sends and calls.
//
// Log entries: "send <hex>" (long messages: first six bytes, "...", length), and
// "ActiveSensing(c,v)", "S_H.ChangeMorph(c,v)", "MIDI_IO.SetOnLine(text)",
// "M_UP.Success(<hex>)", "GLB.Display", "Libra_AddCurrent", "Bank_DisplayAll",
// "MBANK.PrgGrid(row,name,category)", "MBANK.KDC.DisplayVost", "KDEDIT.KDC.DisplayVost",
// "M_REC.PBar(n)", "M_REC.Stat(text)", "M_REC.Fire_Req(t,s,x)", "M_REC.Close",
// "writesnd.Show", "MrC.EXE_AddCurrentProg(name,cat,ask)", "MBANK.Stat(text)".

#include <QByteArray>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

class FakeMidiBackend;
class MainWindowView;
class EditWindowView;

class RecordingRoutes {
public:
    // Construct it after any simulated device on the same back end, so that it logs first.
    explicit RecordingRoutes(FakeMidiBackend *midi = nullptr);
    ~RecordingRoutes();
    RecordingRoutes(const RecordingRoutes &) = delete;
    RecordingRoutes &operator=(const RecordingRoutes &) = delete;

    QStringList log;

    // The entries that are route calls (no sends), and those whose text starts with a prefix.
    QStringList calls() const;
    QStringList matching(const QString &prefix) const;

    // Like the real panel, the fake panel redraw clears GONOT.
    bool displayClearsGonot = true;
    // Extra behaviour of the fake receive window's Fire_Req (e.g. send the next request).
    std::function<void(std::int64_t type, std::int64_t slot, std::int64_t third)> onFireReq;

    // Where the recorded main and editing windows get their panels and timers from
    // (another fake's views, installed before); installs the recorded ones again in front.
    void usePanelsOf(MainWindowView *main, EditWindowView *edit);

    static QString describe(const QByteArray &message);

    struct Views;

private:
    FakeMidiBackend *midi_ = nullptr;
    std::function<void(const QByteArray &)> previous_;
    std::unique_ptr<Views> views_;
};

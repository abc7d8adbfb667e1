/*
 * Builds one recording fake for each view the protocol calls, installs them all when constructed
 * and uninstalls them in the destructor. Each fake appends one text entry, naming its call and
 * arguments, to the shared log. Given a FakeMidiBackend, the constructor wraps its onSend so that
 * every message sent is logged in the same list and then handed to the handler that was there
 * before. The main and editing window fakes record only their own calls and pass panel and timer
 * questions on to the views given to usePanelsOf; calls and matching filter the log afterwards.
 */
#include "support/RecordingRoutes.h"

#include "core/GlobalState.h"
#include "midi/MidiViews.h"
#include "params/WindowViews.h"
#include "protocol/ProtocolViews.h"
#include "support/FakeMidiBackend.h"

namespace {
// Decimal text of a value, for the entries built by concatenation instead of arg().
QString n(std::int64_t v) { return QString::number(v); }
}

struct RecordingRoutes::Views {
    // Every fake keeps the owning RecordingRoutes, so its override can append to log and read the
    // switches onFireReq and displayClearsGonot.
    explicit Views(RecordingRoutes *r) : targets{r}, receive{r}, globals{r}, updater{r}, morpher{r}, write{r}, main{r}, edit{r}, setup{r} {}

    struct Targets : InputTargets {
        RecordingRoutes *r;
        explicit Targets(RecordingRoutes *x) : r(x) {}
        void ActiveSensing(std::int64_t c, std::int64_t v) override { r->log << QStringLiteral("ActiveSensing(%1,%2)").arg(c).arg(v); }
        void Libra_AddCurrent() override { r->log << QStringLiteral("Libra_AddCurrent"); }
        bool MrC_EXE_AddCurrentProg(const QString &name, std::int64_t cat, bool ask) override
        {
            // With name "PAD", category 3 and ask false, this logs
            // "MrC.EXE_AddCurrentProg(PAD,3,false)"; the call always reports success.
            r->log << QStringLiteral("MrC.EXE_AddCurrentProg(%1,%2,%3)").arg(name).arg(cat).arg(ask ? "true" : "false");
            return true;
        }
    } targets;
    struct Receive : ReceiveWindowView {
        RecordingRoutes *r;
        explicit Receive(RecordingRoutes *x) : r(x) {}
        void PBar(std::int64_t v) override { r->log << QStringLiteral("M_REC.PBar(") + n(v) + QLatin1Char(')'); }
        void Stat(const QString &s) override { r->log << QStringLiteral("M_REC.Stat(") + s + QLatin1Char(')'); }
        void Fire_Req(std::int64_t a, std::int64_t b, std::int64_t c) override
        {
            // The entry is logged before the hook runs, so anything the hook causes, such as the
            // next request's send, comes after it in the log.
            r->log << QStringLiteral("M_REC.Fire_Req(%1,%2,%3)").arg(a).arg(b).arg(c);
            if (r->onFireReq)
                r->onFireReq(a, b, c);
        }
        void Close() override { r->log << QStringLiteral("M_REC.Close"); }
    } receive;
    struct Globals : GlobalsView {
        RecordingRoutes *r;
        explicit Globals(RecordingRoutes *x) : r(x) {}
        void Display() override { r->log << QStringLiteral("GLB.Display"); }
    } globals;
    struct Updater : UpdaterView {
        RecordingRoutes *r;
        explicit Updater(RecordingRoutes *x) : r(x) {}
        void Success(const QByteArray &m) override { r->log << QStringLiteral("M_UP.Success(") + describe(m) + QLatin1Char(')'); }
    } updater;
    struct Morpher : MorpherView {
        RecordingRoutes *r;
        explicit Morpher(RecordingRoutes *x) : r(x) {}
        void ChangeMorph(std::int64_t c, std::int64_t v) override { r->log << QStringLiteral("S_H.ChangeMorph(%1,%2)").arg(c).arg(v); }
    } morpher;
    struct Write : WritePresetView {
        RecordingRoutes *r;
        explicit Write(RecordingRoutes *x) : r(x) {}
        void Show() override { r->log << QStringLiteral("writesnd.Show"); }
    } write;
    struct Main : MainWindowView {
        RecordingRoutes *r;
        MainWindowView *panels = nullptr;
        explicit Main(RecordingRoutes *x) : r(x) {}
        void setStatus(const QString &s) override { r->log << QStringLiteral("MBANK.Stat(") + s + QLatin1Char(')'); }
        void DisplayBank() override { r->log << QStringLiteral("Bank_DisplayAll"); }
        void PrgGrid_SetRow(std::int64_t row, const QString &name, const QString &cat) override
        {
            // The two-argument arg fills %2 and %3 in one pass, so a percent marker inside the
            // name is not substituted again.
            r->log << QStringLiteral("MBANK.PrgGrid(%1,%2,%3)").arg(row).arg(name, cat);
        }
        void DisplayVost() override
        {
            r->log << QStringLiteral("MBANK.KDC.DisplayVost");
            // The flag is cleared after the entry is logged, and only while displayClearsGonot is
            // true.
            if (r->displayClearsGonot)
                A_____A::GONOT = false;
        }
        // With no forwarding target, there is no panel, no knob timer, and both timer starts
        // return false without counting anything.
        ParamView *panel() override { return panels ? panels->panel() : nullptr; }
        bool hasKnobTimer() const override { return panels && panels->hasKnobTimer(); }
        bool startKnobTimer() override { return panels && panels->startKnobTimer(); }
        bool startArpTimer() override { return panels && panels->startArpTimer(); }
    } main;
    struct Edit : EditWindowView {
        RecordingRoutes *r;
        EditWindowView *panels = nullptr;
        explicit Edit(RecordingRoutes *x) : r(x) {}
        void DisplayVost() override
        {
            r->log << QStringLiteral("KDEDIT.KDC.DisplayVost");
            if (r->displayClearsGonot)
                A_____A::GONOT = false;
        }
        ParamView *panel() override { return panels ? panels->panel() : nullptr; }
    } edit;
    struct Setup : MidiSetupView {
        RecordingRoutes *r;
        explicit Setup(RecordingRoutes *x) : r(x) {}
        void SetOnLine(const QString &s) override { r->log << QStringLiteral("MIDI_IO.SetOnLine(") + s + QLatin1Char(')'); }
    } setup;

    // Each view gets the matching member of this struct, so uninstallAll can pass the same
    // pointers back.
    void installAll()
    {
        InputTargets::install(&targets);
        ReceiveWindowView::install(&receive);
        GlobalsView::install(&globals);
        UpdaterView::install(&updater);
        MorpherView::install(&morpher);
        WritePresetView::install(&write);
        MainWindowView::install(&main);
        EditWindowView::install(&edit);
        MidiSetupView::install(&setup);
    }
    void uninstallAll()
    {
        InputTargets::uninstall(&targets);
        ReceiveWindowView::uninstall(&receive);
        GlobalsView::uninstall(&globals);
        UpdaterView::uninstall(&updater);
        MorpherView::uninstall(&morpher);
        WritePresetView::uninstall(&write);
        MainWindowView::uninstall(&main);
        EditWindowView::uninstall(&edit);
        MidiSetupView::uninstall(&setup);
    }
};

// The forwarding targets are set before the two views are installed again, so they already answer
// panel and timer questions once they are back in front.
void RecordingRoutes::usePanelsOf(MainWindowView *main, EditWindowView *edit)
{
    views_->main.panels = main;
    views_->edit.panels = edit;
    MainWindowView::install(&views_->main);
    EditWindowView::install(&views_->edit);
}

// Up to 17 bytes are shown in full, for example "F0 7E 00 06 01 F7". Longer messages give the
// first six bytes, " ..." and the length, so a 388-byte dump gives "F0 04 05 05 03 07 ...388".
QString RecordingRoutes::describe(const QByteArray &m)
{
    if (m.size() <= 17)
        return QString::fromLatin1(m.toHex(' ').toUpper());
    return QString::fromLatin1(m.left(6).toHex(' ').toUpper()) + QStringLiteral(" ...") + n(m.size());
}

RecordingRoutes::RecordingRoutes(FakeMidiBackend *midi)
{
    if (midi) {
        // Logs each send, then hands it on to whatever listened before (a simulated device).
        midi_ = midi;
        // The earlier handler is kept so the destructor can restore it. Because the lambda logs
        // before calling it, a send is logged before any reply that handler produces.
        previous_ = midi->onSend;
        midi->onSend = [this](const QByteArray &m) {
            log << QStringLiteral("send ") + describe(m);
            if (previous_)
                previous_(m);
        };
    }

    views_ = std::make_unique<Views>(this);
    views_->installAll();
}

RecordingRoutes::~RecordingRoutes()
{
    // The views go first, then the back end gets back the handler it had before construction.
    views_->uninstallAll();
    if (midi_)
        midi_->onSend = previous_;
}

QStringList RecordingRoutes::calls() const
{
    QStringList out;
    // Only entries that start with "send " are dropped; every other entry keeps its place in the
    // order.
    for (const QString &e : log)
        if (!e.startsWith(QStringLiteral("send ")))
            out << e;
    return out;
}

QStringList RecordingRoutes::matching(const QString &prefix) const
{
    QStringList out;
    // With the prefix "send ", this returns only the messages sent.
    for (const QString &e : log)
        if (e.startsWith(prefix))
            out << e;
    return out;
}

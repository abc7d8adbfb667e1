#include "app/Wiring.h"

#include "collections/writesnd.h"
#include "editor/KDEDIT.h"
#include "editor/VostBarClass.h"
#include "genetics/Gene.h"
#include "genetics/GeneticsViews.h"
#include "globals/GLB.h"
#include "keyboard/KeyRoute.h"
#include "keyboard/StatWin.h"
#include "mainwindow/MBANK.h"
#include "midi/MIDI_IO.h"
#include "mainwindow/RenWin.h"
#include "morph/S_H.h"
#include "mainwindow/MBANK_Ops.h"
#include "mainwindow/RenamePanel.h"
#include "midi/MidiViews.h"
#include "panel/KD_Class.h"
#include "params/WindowViews.h"
#include "library/LibraryViews.h"
#include "protocol/ProtocolViews.h"
#include "panel/PanelViews.h"
#include "transfer/M_REC.h"
#include "transfer/M_TRN.h"
#include "transfer/M_UP.h"

#include <QLabel>
#include <QProgressBar>
#include <QWindow>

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

// Every call reaches the open main window, or the view's defaults when there is none.
struct MainWindow final : MainWindowView {
    static MainWindowView &w()
    {
        static MainWindowView none;
        if (MBANK *m = MBANK::openWindow())
            return *m;
        return none;
    }
    void setStatus(const QString &t) override { w().setStatus(t); }
    void DisplayBank() override { w().DisplayBank(); }
    void PrgGrid_SetRow(std::int64_t r, const QString &n, const QString &c) override { w().PrgGrid_SetRow(r, n, c); }
    QString bankCell(int r, int c) const override { return w().bankCell(r, c); }
    void setBankSelectedRow(int r) override { w().setBankSelectedRow(r); }
    void showLibraryRows(const QList<QPair<QString, QString>> &rows) override { w().showLibraryRows(rows); }
    void clearLibraryRows() override { w().clearLibraryRows(); }
    void setCategoryLabelStyle(int c, bool b, int s) override { w().setCategoryLabelStyle(c, b, s); }
    int categoryLabelTop(int c) const override { return w().categoryLabelTop(c); }
    void setCategoryMarkerTop(int t) override { w().setCategoryMarkerTop(t); }
    void setCategoryCount(int c, const QString &t) override { w().setCategoryCount(c, t); }
    void setBankPasteEnabled(bool on) override { w().setBankPasteEnabled(on); }
    void setLibraryPasteEnabled(bool on) override { w().setLibraryPasteEnabled(on); }
    void bringToFront() override { w().bringToFront(); }
    ParamView *panel() override { return w().panel(); }
    void DisplayVost() override { w().DisplayVost(); }
    bool hasKnobTimer() const override { return w().hasKnobTimer(); }
    bool startKnobTimer() override { return w().startKnobTimer(); }
    bool startArpTimer() override { return w().startArpTimer(); }
    void startRequestTimeout() override { w().startRequestTimeout(); }
    std::vector<int> selectedBankSlots() const override { return w().selectedBankSlots(); }
    void selectBankSlot(int slot) override { w().selectBankSlot(slot); }
    void showCategory(int c) override { MBANK_Ops::ChangeCategory(c); }
    int ListIndex(Grid g) const override { return w().ListIndex(g); }
    int ListCount(Grid g) const override { return w().ListCount(g); }
    int SelCount(Grid g) const override { return w().SelCount(g); }
    bool Selected(Grid g, int r) const override { return w().Selected(g, r); }
    QList<int> selectedRows(Grid g) const override { return w().selectedRows(g); }
    void selectAll(Grid g) override { w().selectAll(g); }
    void setCurrentRow(Grid g, int r) override { w().setCurrentRow(g, r); }
    void scrollToRow(Grid g, int r) override { w().scrollToRow(g, r); }
    void setGridVisible(Grid g, bool v) override { w().setGridVisible(g, v); }
    int editedRow(Grid g) const override { return w().editedRow(g); }
    QString nameText(Grid g, int r) const override { return w().nameText(g, r); }
    bool useLoadedData() const override { return w().useLoadedData(); }
    bool autoDump() const override { return w().autoDump(); }
    void startDumpRequestTimer() override { w().startDumpRequestTimer(); }
    QString categoryCaption(int c) const override { return w().categoryCaption(c); }
    void setCategoryCaption(int c, const QString &t) override { w().setCategoryCaption(c, t); }
    void showCategoryEditor(int c, const QString &t) override { w().showCategoryEditor(c, t); }
    void hideCategoryEditor() override { w().hideCategoryEditor(); }
    void setMoveButtonTop(int t) override { w().setMoveButtonTop(t); }
    void setModelTicks(bool v, bool c) override { w().setModelTicks(v, c); }
};

// The editing window while it exists (open, or hidden by Preset Genetics); without one
// every call does nothing and opens nothing.
struct EditWindow final : EditWindowView {
    ParamView *panel() override
    {
        KDEDIT *w = KDEDIT::existing();
        return w ? w->KDC() : nullptr;
    }
    void DisplayVost() override
    {
        if (KDEDIT *w = KDEDIT::existing())
            w->KDC()->DisplayVost();
    }
    void SetPatchName(const QString &text) override
    {
        if (KDEDIT *w = KDEDIT::existing())
            w->VornBarC()->SetPatchName(text);
    }
    void rebuildPanel() override
    {
        if (KDEDIT *w = KDEDIT::existing()) {
            w->KDC()->ScaleDown();
            w->KDC()->Action();
        }
    }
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

// The genetics window's Top Offspring rows. The library asks only once the window has
// been opened; after its close box this builds a fresh, empty window, whose store is empty.
struct GeneticsWindow final : GeneticsView {
    int topOffspringRows() const override { return Gene::instance()->TopList()->topLevelItemCount(); }
};

// "Edit" of the genetics window: the editing window (made when none is open) with the
// current sound, in front of the genetics window as its transient, never its Qt child.
struct GeneticsEditor final : GeneticsEditorView {
    void showEditorOver(QWidget *over) override
    {
        KDEDIT *w = KDEDIT::instance();
        w->KDC()->DisplayVost();
        w->winId();
        if (over && over->window()->winId() && w->windowHandle())
            w->windowHandle()->setTransientParent(over->window()->windowHandle());
        w->show();
        w->raise();
        w->activateWindow();
    }
};

// The controller route reaches the morpher only while one exists; it never makes one.
struct MorpherWindow final : MorpherView {
    void ChangeMorph(std::int64_t controller, std::int64_t value) override
    {
        if (S_H *w = S_H::existing())
            w->ChangeMorph(controller, value);
    }
};

// The Write Preset window is made on first use and destroyed when closed.
struct WritePresetWindow final : WritePresetView {
    void Show() override { writesnd::instance()->Show(); }
};

struct TransmitWindow final : TransmitWindowView {
    void ShowTransBank() override { M_TRN::instance()->ShowTransBank(); }
    void ShowTransMirr() override { M_TRN::instance()->ShowTransMirr(); }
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

void installMainWindowView()
{
    static MainWindow window;
    MainWindowView::install(&window);
    RenamePanelSeam::install(&MBANK::RenamePanel);
}

void installEditWindowView()
{
    static EditWindow window;
    EditWindowView::install(&window);
}

void installTransferWindows()
{
    static ReceiveWindow receive;
    static UpdaterWindow updater;
    static TransmitWindow transmit;
    ReceiveWindowView::install(&receive);
    UpdaterView::install(&updater);
    TransmitWindowView::install(&transmit);
}

void installGeneticsViews()
{
    static GeneticsWindow window;
    static GeneticsEditor editor;
    GeneticsView::install(&window);
    GeneticsEditorView::install(&editor);
}

void installWritePresetView()
{
    static WritePresetWindow window;
    WritePresetView::install(&window);
}

void installMidiSetupView()
{
    static MidiSetupWindow window;
    MidiSetupView::install(&window);
}
void installKeyboard()
{
    static StatWinPopup popup;
    KeyRoute::install();
    KeyNotePlayer::install();
    KeyPopupView::install(&popup);
}

void installMorpherView()
{
    static MorpherWindow window;
    MorpherView::install(&window);
}
} // namespace AppWiring

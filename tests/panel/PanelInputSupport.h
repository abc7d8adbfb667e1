/*
 * Sets up tests that drive two panels together. PanelsFixture runs the picture fixture first and
 * then loads module state, sets the globals, opens fake output 0 and installs the three window
 * views. TearDown uninstalls the views before the base clears the picture source. showOn hands the
 * panels to the views, draws the current sound on both and then empties the sent list. ccs turns
 * what was sent afterwards into controller/data pairs. BothPanels sizes the compact panel to 600
 * and the wide one to 1016, shows them, and drops the invalidations that this caused.
 */
#pragma once
// Both panels as the program has them: registered with the two window views, their gates
// on, the default sound shown, sending through a fake MIDI port with one output open.

#include "PanelTestSupport.h"

#include "core/GlobalState.h"
#include "panel/PanelViews.h"
#include "params/ParamStore.h"
#include "params/ParamTables.h"
#include "params/WindowViews.h"
#include "support/FakeMidiBackend.h"
#include "support/ScriptedDialogs.h"

#include <QList>
#include <QPair>
#include <QPoint>

// panel() returns whatever `shown` points to, which is null until showOn sets it.
struct PanelOfMain : MainWindowView {
    ParamView *shown = nullptr;
    ParamView *panel() override { return shown; }
};
struct PanelOfEdit : EditWindowView {
    ParamView *shown = nullptr;
    ParamView *panel() override { return shown; }
};
// Keeps each ShowMe call as one string: type, name and number separated by spaces.
struct RecordingRename : RenameWindowView {
    QStringList calls;
    void ShowMe(const QString &type, const QString &name, std::int64_t number) override
    {
        calls << QStringLiteral("%1 %2 %3").arg(type, name).arg(number);
    }
};

class PanelsFixture : public PanelFixture {
protected:
    void SetUp() override
    {
        // Runs first so the picture source is in place before anything below loads or draws.
        PanelFixture::SetUp();
        KD_Module::Load_Dorran();
        A_____A::BITRES = 1;
        A_____A::KD_Name = QStringLiteral("Default");
        midi.createClient();
        midi.openOutput(0);
        MainWindowView::install(&mainView);
        EditWindowView::install(&editView);
        RenameWindowView::install(&rename);
        A_____A::EDIT_B_ON = A_____A::EDIT_KD_ON = true;
    }
    void TearDown() override
    {
        // Each view is uninstalled here because the installed objects are fixture members and die
        // with the fixture.
        MainWindowView::uninstall(&mainView);
        EditWindowView::uninstall(&editView);
        RenameWindowView::uninstall(&rename);
        PanelFixture::TearDown();
    }
    // Registers the two panels and shows the current sound on both.
    void showOn(KD_PanelCore &compact, KD_PanelCore &wide)
    {
        mainView.shown = &compact;
        editView.shown = &wide;
        // Status text from the wide panel is collected in editStatus; the compact panel gets no
        // target.
        wide.statusTarget = [this](const QString &t) { editStatus << t; };
        compact.DisplayVost();
        wide.DisplayVost();
        // Emptied after the display, so ccs sees only messages caused by the test's own actions.
        midi.sent.clear();
    }
    // Controller and data of every control change sent; each message is checked whole.
    QList<QPair<int, int>> ccs() const
    {
        // The status byte is skipped and each data byte must be 127 or less. For example, bytes B0
        // 4A 40 give the pair (74, 64). A message that is not 3 bytes long fails the check and is
        // left out.
        QList<QPair<int, int>> out;
        for (const QByteArray &m : midi.sent) {
            EXPECT_EQ(m.size(), 3) << m.toHex().constData();
            for (char b : m.mid(1))
                EXPECT_LE(quint8(b), 127) << m.toHex().constData();
            if (m.size() == 3)
                out << qMakePair(int(quint8(m[1])), int(quint8(m[2])));
        }
        return out;
    }
    static QPoint centre(const KD_PanelCore &p, std::int64_t id)
    {
        // The id must have a record. Integer halving means Left 100 with Width 55 gives x = 127.
        const VornCnt &r = *p.ParC(id);
        return {int(r.Left + r.Width / 2), int(r.Top + r.Height / 2)};
    }

    FakeMidiBackend midi;
    ScriptedDialogs dialogs;
    PanelOfMain mainView;
    PanelOfEdit editView;
    RecordingRename rename;
    QStringList editStatus;
};

class BothPanels : public PanelsFixture {
protected:
    void SetUp() override
    {
        PanelsFixture::SetUp();
        compact.Resize(600);
        wide.Resize(1016);
        showOn(compact, wide);
        // Clears what Resize and showOn invalidated, so each test counts only its own rectangles.
        compact.rects.clear();
        wide.rects.clear();
    }
    RecordingPanel compact{true, 600, 310};
    RecordingPanel wide{false, 601, 317};
};

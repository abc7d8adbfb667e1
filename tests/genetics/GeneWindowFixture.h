#pragma once
// The genetics window over a user bank of sample presets (slot 5 empty), a fake MIDI
// output, scripted dialogs and the collection's drag buffer.

#include "GeneticsFixture.h"

#include "collections/MirraneClass.h"
#include "core/CoreWindowKit.h"
#include "genetics/Gene.h"
#include "genetics/GeneticsViews.h"
#include "support/FakeMidiBackend.h"
#include "support/FakeViews.h"
#include "support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QTreeWidget>

struct FakeEditor : InstalledFake<GeneticsEditorView> {
    int shown = 0;
    QWidget *over = nullptr;
    void showEditorOver(QWidget *w) override
    {
        ++shown;
        over = w;
    }
};

class GeneWindowFixture : public GeneticsFixture {
protected:
    static constexpr int EmptySlot = 5;

    void SetUp() override
    {
        GeneticsFixture::SetUp();
        A_____A::QHEAD = QByteArray::fromHex("F00405");
        midi.createClient();
        midi.openOutput(0);
        FileH::MrC = std::make_unique<MirraneClass>();
        for (int s = 0; s < 100; ++s)
            A_____A::VOST_PRG[s] = s == EmptySlot ? Vost_Prog{} : sample(s, s % 24);
        w = Gene::instance();
    }
    void TearDown() override
    {
        delete Gene::existing();
        FileH::MrC.reset();
        KdWindowKit::setDarkAppearanceOverride(std::nullopt);
        GeneticsFixture::TearDown();
    }

    // Chooses the row of a list as a click would (the row's own selection change).
    static void pick(QTreeWidget *list, int row)
    {
        list->clearSelection();
        list->topLevelItem(row)->setSelected(true);
    }
    // The row whose column 0 reads text.
    static int rowOf(QTreeWidget *list, const QString &text)
    {
        for (int r = 0; r < list->topLevelItemCount(); ++r)
            if (list->topLevelItem(r)->text(0) == text)
                return r;
        return -1;
    }
    // Parents chosen with Auto Audition off (nothing sent), then one Mix run.
    void breedOnce(int mommy = 3, int daddy = 8, int type = KdGenetics::Mix)
    {
        w->AutoA()->setChecked(false);
        pick(w->PrList(0), mommy);
        pick(w->PrList(1), daddy);
        w->GenR_Click(type, [](std::int64_t a, std::int64_t) { return a; });
        w->AutoA()->setChecked(true);
    }
    QList<QByteArray> sentSince(qsizetype from) const { return midi.sent.mid(from); }

    ScriptedDialogs dialogs;
    FakeMidiBackend midi;
    FakeEditor editor;
    Gene *w = nullptr;
};

// Preset drags between windows, end to end: each list's own drag start fills the one drag
// buffer and makes the drag item, each drop place takes it through its own drop handler,
// and the stores hold exactly the dragged presets, in order, and nothing else changes.
// Sources: the main window's bank and library grids, the genetics window's Top Offspring
// and kids lists, the Mirrane Banks preset list. Drop places: the two grids, a category
// label, Top Offspring, the Mirrane Banks preset list.

#include "collections/CollectionWindowEnv.h"

#include "app/Wiring.h"
#include "collections/CollectionLists.h"
#include "collections/DragPicture.h"
#include "collections/MirrSnd.h"
#include "collections/Mirrane_control.h"
#include "core/CoreWindowKit.h"
#include "genetics/Gene.h"
#include "library/Vost_Lib_Module.h"
#include "mainwindow/MBANK.h"
#include "mainwindow/MainGrids.h"
#include "midi/MidiViews.h"
#include "params/ParamTables.h"
#include "protocol/KD_Protocol.h"
#include "support/FakeMidiBackend.h"
#include "support/SimSynth.h"
#include "support/SimSynthHost.h"

#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QTest>
#include <QTreeWidget>

#include <vector>

namespace {
namespace Lib = Vost_Lib_Module;

enum class Place { Bank, Library, Label, Top, Kids, Mirrane };

const char *placeName(Place p)
{
    switch (p) {
    case Place::Bank: return "bank grid";
    case Place::Library: return "library grid";
    case Place::Label: return "category label";
    case Place::Top: return "Top Offspring";
    case Place::Kids: return "kids list";
    case Place::Mirrane: return "Mirrane preset list";
    }
    return "";
}

// Each source's presets are named after it, with their own category and marker.
Vost_Prog named(const char *stem, int n, int cat)
{
    return fixtures::preset(QStringLiteral("%1 %2").arg(QLatin1String(stem)).arg(n), cat, (n * 5 + cat) % 64);
}

constexpr int LibCat = 5;       // the library category shown
constexpr int LabelCat = 9;     // the category whose label takes drops
constexpr int BankDest = 20;    // the selected slot of the bank grid
constexpr int MirrDest = 30;    // the selected slot of the Mirrane preset list
const QList<int> Dragged = {2, 4, 7};   // the selected source rows; the drag starts at row 4
constexpr int Grabbed = 4;


// Everything a drop could write.
struct Stores {
    std::vector<QByteArray> bank, lib, label, top, mirr;
    QByteArray mirrBank;
    bool operator==(const Stores &) const = default;
};

std::vector<QByteArray> libImages(int cat)
{
    std::vector<QByteArray> out;
    for (int i = 0; i < Lib::LIB_SIZE(cat); ++i)
        out.push_back(Lib::LIB_VOST(cat, i).Data);
    return out;
}

Stores stores(int mirrBank)
{
    Stores s;
    for (int i = 0; i < 100; ++i)
        s.bank.push_back(A_____A::VOST_PRG[i].Data);
    s.lib = libImages(LibCat);
    s.label = libImages(LabelCat);
    for (int i = 0; i < A_____A::TopKidsCount; ++i)
        s.top.push_back(A_____A::TopKids[i].Data);
    for (int i = 0; i < 100; ++i)
        s.mirr.push_back(FileH::MrC->MIRR_P[size_t(i)].Data);
    s.mirrBank = FileH::MrC->DATA[size_t(mirrBank)];
    return s;
}

QByteArray withCategory(const QByteArray &image, int cat)
{
    Vost_Prog p;
    p.Data = image;
    p.SetCat(cat);
    return p.Data;
}
} // namespace

class CrossWindowDrag : public CollectionWindowEnv {
protected:
    void SetUp() override
    {
        CollectionWindowEnv::SetUp();
        if (HasFatalFailure())
            return;

        for (int s = 0; s < 100; ++s)
            A_____A::VOST_PRG[s] = named("BNK", s, 11);
        for (int c = 0; c < 32; ++c)
            A_____A::CatLabel[c] = QStringLiteral("Cat %1").arg(c);
        for (int i = 0; i < 9; ++i)
            ASSERT_TRUE(Lib::AddPresetToLibLg(named("LIB", i, LibCat), LibCat));
        ASSERT_TRUE(Lib::AddPresetToLibLg(named("NINE", 0, LabelCat), LabelCat));

        MirraneClass &m = start();
        QByteArray bank;
        for (int s = 0; s < 100; ++s)
            bank += named("MIR", s, 14).Data;
        ASSERT_EQ(m.add_Bank(bank, "Mirr bank"), MirraneClass::AddResult::Added);
        MirrBank = m.uCount;

        MBANK::availableWidth = [] { return 1280; };
        main = MBANK::instance();
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
        QTest::mouseClick(main->CatN(LibCat), Qt::LeftButton);
        ASSERT_EQ(A_____A::Cur_Cat, LibCat);

        mirr = MirrSnd::instance();
        mirr->Timer1_Action();
        mirr->PCON()->Combo_Bank()->selectRow(MirrBank);
        ASSERT_EQ(FileH::MrC->MIRR_P[7].trimName(), QStringLiteral("MIR 7")) << "our bank is shown";

        gene = Gene::instance();
        gene->AutoA()->setChecked(false);
        pick(gene->PrList(0), {3});
        pick(gene->PrList(1), {8});
        gene->GenR_Click(KdGenetics::Mix, [](std::int64_t a, std::int64_t) { return a; });
        ASSERT_EQ(gene->Kids()->topLevelItemCount(), 100);
        for (int k = 0; k < 100; ++k)
            A_____A::MW_Kid[k] = named("KID", k, 12);
        for (int t = 0; t < 9; ++t)
            gene->AddToTopOf(named("TOP", t, 13));
        ASSERT_EQ(A_____A::TopKidsCount, 9);
        midi.sent.clear();
        dialogs.shown.clear();
    }
    void TearDown() override
    {
        delete Gene::existing();
        CollectionWindowEnv::TearDown();
    }

    static void pick(QTreeWidget *list, const QList<int> &rows)
    {
        list->clearSelection();
        for (int r : rows)
            list->topLevelItem(r)->setSelected(true);
    }
    static void pick(QTableWidget *grid, const QList<int> &rows)
    {
        grid->clearSelection();
        for (int r : rows)
            grid->selectionModel()->select(grid->model()->index(r, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    Stores stores() const { return ::stores(MirrBank); }
    MirraneProgListClass *mirrList() const { return mirr->PCON()->Combo_Prog(); }
    void pickMirrane(const QList<int> &rows)
    {
        mirrList()->adapter()->selectOnly(rows.first());
        for (int r : rows.mid(1))
            mirrList()->adapter()->addToSelection(r);
    }

    // The presets the source holds at the dragged rows, in row order.
    std::vector<QByteArray> sourceImages(Place p) const
    {
        std::vector<QByteArray> out;
        for (int r : Dragged) {
            switch (p) {
            case Place::Bank: out.push_back(A_____A::VOST_PRG[r].Data); break;
            case Place::Library: out.push_back(Lib::LIB_VOST(LibCat, r).Data); break;
            case Place::Top: out.push_back(A_____A::TopKids[r].Data); break;
            case Place::Kids: out.push_back(A_____A::MW_Kid[r].Data); break;
            case Place::Mirrane: out.push_back(FileH::MrC->MIRR_P[size_t(r)].Data); break;
            case Place::Label: break;
            }
        }
        return out;
    }

    // Selects the dragged rows and starts the drag with the source's own drag start.
    QMimeData *startDrag(Place p)
    {
        switch (p) {
        case Place::Bank:
            pick(main->PrgGrid(), Dragged);
            return main->PrgGrid()->dragSource(Grabbed);
        case Place::Library:
            pick(main->LibGrid(), Dragged);
            return main->LibGrid()->dragSource(Grabbed);
        case Place::Top:
            pick(gene->TopList(), Dragged);
            return gene->TopList_DragRow(Grabbed).data;
        case Place::Kids:
            pick(gene->Kids(), Dragged);
            return gene->Kids_DragRow(Grabbed).data;
        case Place::Mirrane:
            pickMirrane(Dragged);
            return mirrList()->DragRows();
        case Place::Label: break;
        }
        return nullptr;
    }

    static void dropOn(QWidget *target, QMimeData *data)
    {
        const QPoint p(5, 5);
        QDragEnterEvent enter(p, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent drop(QPointF(p), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
    }

    // Chooses the destination (the selected slot where the place takes one) and drops.
    void drop(Place p, QMimeData *data)
    {
        switch (p) {
        case Place::Bank:
            main->PrgGrid()->selectOnly(BankDest);
            dropOn(main->PrgGrid()->viewport(), data);
            break;
        case Place::Library: dropOn(main->LibGrid()->viewport(), data); break;
        case Place::Label: dropOn(main->CatN(LabelCat), data); break;
        case Place::Top: gene->TopList_DropObject(data); break;
        case Place::Mirrane:
            mirrList()->adapter()->selectOnly(MirrDest);
            mirrList()->DropObject(data);
            break;
        case Place::Kids: break;
        }
    }

    // The stores after the dragged presets landed at the place.
    Stores landed(Stores s, Place from, Place to, const std::vector<QByteArray> &images) const
    {
        switch (to) {
        case Place::Bank:
            for (size_t i = 0; i < images.size(); ++i)
                s.bank[BankDest + i] = images[i];
            break;
        case Place::Library:
            for (const QByteArray &d : images)
                s.lib.push_back(withCategory(d, LibCat));
            break;
        case Place::Label:
            if (from == Place::Library)   // a move: the dragged items leave their category
                for (auto it = Dragged.rbegin(); it != Dragged.rend(); ++it)
                    s.lib.erase(s.lib.begin() + *it);
            for (const QByteArray &d : images)
                s.label.push_back(withCategory(d, LabelCat));
            break;
        case Place::Top:
            for (const QByteArray &d : images)
                s.top.push_back(d);
            break;
        case Place::Mirrane:
            for (size_t i = 0; i < images.size(); ++i) {
                s.mirr[MirrDest + i] = images[i];
                s.mirrBank.replace(int(MirrDest + i) * 169, 169, images[i]);
            }
            break;
        case Place::Kids: break;
        }
        return s;
    }

    MBANK *main = nullptr;
    MirrSnd *mirr = nullptr;
    Gene *gene = nullptr;
    int MirrBank = -1;   // the collection bank shown: ours, after the one the collection starts with
};

struct DragCase {
    Place from, to;
    bool taken;         // false: the place refuses its own list's drag
    bool asks;          // the drop asks before it replaces slots
};

void PrintTo(const DragCase &c, std::ostream *os) { *os << placeName(c.from) << " -> " << placeName(c.to); }

class CrossWindowDragCase : public CrossWindowDrag, public ::testing::WithParamInterface<DragCase> {};

// Every drop first meets a forged item (plain text equal to the source's tag, no token):
// nothing changes and the buffer keeps the drag. Then the real item lands, or, dropped on
// its own list, changes nothing.
TEST_P(CrossWindowDragCase, DropsExactlyTheDraggedPresetsInOrder)
{
    const DragCase c = GetParam();
    const std::vector<QByteArray> images = sourceImages(c.from);
    std::unique_ptr<QMimeData> item(startDrag(c.from));
    ASSERT_TRUE(item);
    const QString tag = MirraneDrag::ownTag(item.get());
    ASSERT_FALSE(tag.isEmpty());
    ASSERT_EQ(FileH::MrC->DRAG_COUNT, 3);
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(FileH::MrC->DRAG[size_t(i)].Data, images[size_t(i)]) << "buffer entry " << i;

    const Stores before = stores();
    QMimeData forged;
    forged.setText(tag);
    dialogs.yesNo = {true, true};
    drop(c.to, &forged);
    EXPECT_EQ(stores(), before) << "forged " << tag.toStdString();
    EXPECT_EQ(FileH::MrC->DRAG_COUNT, 3);
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join('\n').toStdString();

    dialogs.yesNo = {true};
    drop(c.to, item.get());
    if (!c.taken) {
        EXPECT_EQ(stores(), before);
        EXPECT_EQ(FileH::MrC->DRAG_COUNT, 3);
        EXPECT_TRUE(dialogs.shown.isEmpty());
        return;
    }
    const Stores expected = landed(before, c.from, c.to, images);
    EXPECT_EQ(stores().bank, expected.bank);
    EXPECT_EQ(stores().lib, expected.lib);
    EXPECT_EQ(stores().label, expected.label);
    EXPECT_EQ(stores().top, expected.top);
    EXPECT_EQ(stores().mirr, expected.mirr);
    EXPECT_TRUE(stores().mirrBank == expected.mirrBank);
    EXPECT_EQ(FileH::MrC->DRAG_COUNT, 0);
    EXPECT_EQ(dialogs.shown.size(), c.asks ? 1 : 0) << dialogs.shown.join('\n').toStdString();

    // What the windows show follows the stores.
    switch (c.to) {
    case Place::Bank:
        EXPECT_EQ(main->PrgGrid()->Cell(BankDest + 2, 1), A_____A::VOST_PRG[BankDest + 2].name());
        break;
    case Place::Library: EXPECT_EQ(main->LibGrid()->rowCount(), Lib::LIB_SIZE(LibCat)); break;
    case Place::Top: EXPECT_EQ(gene->TopList()->topLevelItemCount(), 12); break;
    case Place::Mirrane:
        EXPECT_EQ(mirrList()->item(MirrDest + 2, 1)->text().trimmed(), FileH::MrC->MIRR_P[MirrDest + 2].trimName());
        break;
    default: break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, CrossWindowDragCase,
    ::testing::Values(
        DragCase{Place::Mirrane, Place::Bank, true, true}, DragCase{Place::Mirrane, Place::Library, true, false},
        DragCase{Place::Mirrane, Place::Label, true, false}, DragCase{Place::Mirrane, Place::Top, true, false},
        DragCase{Place::Bank, Place::Mirrane, true, true}, DragCase{Place::Library, Place::Mirrane, true, true},
        DragCase{Place::Top, Place::Mirrane, true, true}, DragCase{Place::Kids, Place::Mirrane, true, true},
        DragCase{Place::Kids, Place::Bank, true, true}, DragCase{Place::Kids, Place::Library, true, false},
        DragCase{Place::Kids, Place::Label, true, false}, DragCase{Place::Kids, Place::Top, true, false},
        DragCase{Place::Top, Place::Bank, true, true}, DragCase{Place::Top, Place::Library, true, false},
        DragCase{Place::Top, Place::Label, true, false}, DragCase{Place::Bank, Place::Top, true, false},
        DragCase{Place::Library, Place::Top, true, false}, DragCase{Place::Bank, Place::Library, true, false},
        DragCase{Place::Bank, Place::Label, true, false}, DragCase{Place::Library, Place::Bank, true, true},
        DragCase{Place::Library, Place::Label, true, false},
        // Dropped on their own list.
        DragCase{Place::Bank, Place::Bank, false, false}, DragCase{Place::Library, Place::Library, false, false},
        DragCase{Place::Top, Place::Top, false, false}, DragCase{Place::Mirrane, Place::Mirrane, false, false}),
    [](const ::testing::TestParamInfo<DragCase> &info) {
        std::string n = std::string(placeName(info.param.from)) + "_to_" + placeName(info.param.to);
        for (char &ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

// The main window's bank and library operations with the real window and grids (offscreen):
// the controller's work plus the grids' selection, refills and painting of what changed.
// Run: QT_QPA_PLATFORM=offscreen build/bench/main_window_grids_bench [runs]
// Goal (Release): each under 500 ms.
//   1. Select All, then Delete, in a category of 10,001 items
//   2. a drop of 10,000 presets on an empty current category
//   3. a move of 5,000 of those items to another category (the move button)
//   4. 100 keystroke renames of a bank slot with its name editor open
//   5. 20 repaints of the bank grid whose 100 rows show a category name of 32,767 characters
//      (the longest the category editor takes)

#include "app/App.h"
#include "app/Subsystems.h"
#include "app/Wiring.h"
#include "collections/MirraneClass.h"
#include "core/GlobalState.h"
#include "core/SelectKD.h"
#include "library/Vost_Lib_Module.h"
#include "mainwindow/MBANK.h"
#include "mainwindow/MBANK_Ops.h"
#include "mainwindow/MainGrids.h"
#include "protocol/PresetState.h"

#include "BenchKit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
using BenchKit::item;
using BenchKit::measure;
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    SelectKD::modalRunner() = [](SelectKD *w) { delete w; };
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    namespace Lib = Vost_Lib_Module;
    AppWiring::installMainWindowView();
    MBANK *w = MBANK::instance();
    w->show();
    KdGrid *lib = w->LibGrid();
    KdGrid *bank = w->PrgGrid();
    const auto fresh = [&] {
        resetProgramState();
        FileH::MrC = std::make_unique<MirraneClass>();
        Lib::Libra_DisplayCat(5);
    };

    measure("Select All + Delete, category of 10,001", runs,
            [&] {
                fresh();
                for (int i = 0; i < Lib::Capacity; ++i)
                    Lib::AddPresetToLibLg(item(i), 5);
                Lib::Libra_DisplayCat(5);
            },
            [&] {
                MBANK_Ops::_LibrarianSelectAll_Action();
                MBANK_Ops::mnuLDelAction();
                return Lib::LIB_SIZE(5) == 0 && lib->rowCount() == 0;
            });

    measure("drop of 10,000 presets on the empty current category", runs,
            [&] {
                fresh();
                for (int i = 0; i < 10000; ++i)
                    FileH::MrC->drag_Add_Program(item(i), false);
            },
            [&] {
                MBANK_Ops::LibGrid_DropObject(QStringLiteral("drag mirr"));
                return Lib::LIB_SIZE(5) == 10000 && lib->rowCount() == 10000;
            });

    measure("move of 5,000 of 10,000 items to another category", runs,
            [&] {
                fresh();
                for (int i = 0; i < 10000; ++i)
                    Lib::AddPresetToLibLg(item(i), 5);
                Lib::Libra_DisplayCat(5);
                bank->selectOnly(0);
                QItemSelection every;
                for (int i = 0; i < 10000; i += 2)
                    every.select(lib->model()->index(i, 0), lib->model()->index(i, 3));
                lib->selectionModel()->select(every, QItemSelectionModel::ClearAndSelect);
                MBANK_Ops::CatNu_MouseDown(9);
            },
            [&] {
                MBANK_Ops::SSCommand1_Action(2);
                return Lib::LIB_SIZE(5) == 5000 && Lib::LIB_SIZE(9) == 5000;
            });

    measure("100 keystroke renames of a bank slot", runs,
            [&] {
                fresh();
                for (int s = 0; s < 100; ++s)
                    A_____A::VOST_PRG[s] = item(s);
                w->DisplayBank();
                bank->selectOnly(12);
                bank->Lastrow = 12;
                bank->item(12, 1)->setFlags(bank->item(12, 1)->flags() | Qt::ItemIsEditable);
                bank->edit(bank->model()->index(12, 1));
            },
            [&] {
                QLineEdit *e = bank->nameEditor();
                if (!e)
                    return false;
                QString typed;
                for (int k = 0; k < 100; ++k) {
                    typed = QStringLiteral("Name %1").arg(k);
                    e->setText(typed);
                    MBANK_Ops::PrgGrid_renameProg(12);
                }
                const bool ok = A_____A::VOST_PRG[12].trimName() == typed && e->text() == typed;
                bank->setFocus();
                return ok;
            });

    measure("20 repaints, 100 category cells of 32,767 characters", runs,
            [&] {
                fresh();
                A_____A::CatLabel.fill(QString(32767, QLatin1Char('x')));
                for (int s = 0; s < 100; ++s)
                    A_____A::VOST_PRG[s] = item(s);
                w->DisplayBank();
            },
            [&] {
                for (int k = 0; k < 20; ++k)
                    bank->viewport()->repaint();
                return bank->Cell(99, 2).size() == 32767;
            });
    delete w;
    return 0;
}

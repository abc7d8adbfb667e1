// The main window's bank and library operations on large selections, through the controller
// and a recording main-window view (the model's share of the work; the grids add their own).
// Run: build/bench/bank_ops_bench [runs]   Goal (Release): each under 500 ms.
//   1. Select All, then Delete, in a category of 10,001 items
//   2. a drop of 10,000 presets on an empty current category
//   3. a move of 5,000 of those items to another category (the move button)
//   4. 100 keystroke renames of a bank slot (each stores and sends the slot)

#include "app/Subsystems.h"
#include "collections/MirraneClass.h"
#include "core/GlobalState.h"
#include "library/Vost_Lib_Module.h"
#include "mainwindow/MBANK_Ops.h"
#include "protocol/PresetState.h"
#include "support/RecordingMainWindowView.h"

#include "BenchKit.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
using BenchKit::item;
using BenchKit::measure;
using Grid = MainWindowView::Grid;
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    RecordingMainWindowView view;
    namespace Lib = Vost_Lib_Module;
    const auto fresh = [&] {
        resetProgramState();   // the recording view stays
        FileH::MrC = std::make_unique<MirraneClass>();
        A_____A::Cur_Cat = 5;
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
                return Lib::LIB_SIZE(5) == 0;
            });

    measure("drop of 10,000 presets on the empty current category", runs,
            [&] {
                fresh();
                for (int i = 0; i < 10000; ++i)
                    FileH::MrC->drag_Add_Program(item(i), false);
                Lib::Libra_DisplayCat(5);
            },
            [&] {
                MBANK_Ops::LibGrid_DropObject(QStringLiteral("drag mirr"));
                return Lib::LIB_SIZE(5) == 10000 && view.libraryRows.size() == 10000;
            });

    measure("move of 5,000 of 10,000 items to another category", runs,
            [&] {
                fresh();
                for (int i = 0; i < 10000; ++i)
                    Lib::AddPresetToLibLg(item(i), 5);
                Lib::Libra_DisplayCat(5);
                view.bankSelection = {0};
                for (int i = 0; i < 10000; i += 2)
                    view.librarySelection.insert(i);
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
                view.editedBankRow = 12;
            },
            [&] {
                QString typed;
                for (int k = 0; k < 100; ++k) {
                    typed = QStringLiteral("Name %1").arg(k);
                    view.editorText = typed;
                    MBANK_Ops::PrgGrid_renameProg(12);
                }
                return A_____A::VOST_PRG[12].trimName() == typed;
            });
    return 0;
}

#pragma once
// The routing table: how the protocol reaches targets outside itself (windows, the library,
// the parameter model) without linking against them. One slot per target, named after the
// method it stands for. An empty slot does nothing.
//
// Registration: each subsystem fills its slots once, in the program's start-up wiring
// (App::startupSteps(), step "Routes" in src/core/App.cpp), never in a window's constructor.
// Windows created on first use (GLB, M_UP, writesnd) are reached through their accessor
// inside the registered function, so registering creates nothing.
//
//   slot                      registered by
//   ActiveSensing             parameter model (incoming control changes)
//   S_H_ChangeMorph           morpher
//   MIDI_IO_SetOnLine         MIDI transport (MIDI Setup window)
//   M_UP_Success              OS updater
//   GLB_Display               global settings window
//   Libra_AddCurrent          library
//   Bank_DisplayAll           library / main window bank grid
//   MBANK_PrgGrid_SetRow      main window (bank grid row: name, category name)
//   MBANK_KDC_DisplayVost     main window panel
//   KDEDIT_KDC_DisplayVost    editing window panel
//   M_REC_PBar, M_REC_Stat, M_REC_Fire_Req, M_REC_Close    bank receive window
//   writesnd_Show             collections (Write Preset window)
//   MrC_EXE_AddCurrentProg    collections (FileH.MrC)
//   MBANK_Stat                main window status line
//
// A target runs inside the dispatch of a MIDI message. It must not run a nested event loop
// (QDialog::exec, the static QMessageBox functions): MIDI input would then be handled
// re-entrantly while the panel values are half loaded. Show windows non-modally, or defer
// with a zero-time single-shot timer.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

namespace KD_Routes {
struct Table {
    std::function<void(std::int64_t controller, std::int64_t value)> ActiveSensing;
    std::function<void(std::int64_t controller, std::int64_t value)> S_H_ChangeMorph;
    std::function<void(const QString &text)> MIDI_IO_SetOnLine;
    std::function<void(const QByteArray &reply)> M_UP_Success;
    std::function<void()> GLB_Display;
    std::function<void()> Libra_AddCurrent;
    std::function<void()> Bank_DisplayAll;
    std::function<void(std::int64_t row, const QString &name, const QString &category)> MBANK_PrgGrid_SetRow;
    std::function<void()> MBANK_KDC_DisplayVost;
    std::function<void()> KDEDIT_KDC_DisplayVost;
    std::function<void(std::int64_t value)> M_REC_PBar;
    std::function<void(const QString &text)> M_REC_Stat;
    std::function<void(std::int64_t type, std::int64_t slot, std::int64_t third)> M_REC_Fire_Req;
    std::function<void()> M_REC_Close;
    std::function<void()> writesnd_Show;
    std::function<bool(const QString &name, std::int64_t category, bool ask)> MrC_EXE_AddCurrentProg;
    std::function<void(const QString &text)> MBANK_Stat;
};

// The one table of the program.
Table &routes();
// Empties every slot (tests).
void clear();

// Calls a slot when it is registered.
template <typename F, typename... A>
void call(const F &slot, A &&...args)
{
    if (slot)
        slot(std::forward<A>(args)...);
}
} // namespace KD_Routes

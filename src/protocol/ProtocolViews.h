#pragma once
// What the protocol reaches above itself when a message arrives: the windows that take
// part in a transfer or show what came in, and the model subsystems that incoming
// control changes and edit-buffer dumps are handed to. The app wiring installs each; the
// defaults do nothing, so a message that arrives before its window exists changes only
// the state the protocol itself keeps.
//
// A view method runs inside the dispatch of a MIDI message. It must not run a nested event
// loop (QDialog::exec, the static QMessageBox functions): MIDI input would then be handled
// re-entrantly while the panel values are half loaded. Show windows non-modally, or defer
// with a zero-time single-shot timer.

#include "core/View.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

// The model subsystems above the protocol that incoming messages reach.
class InputTargets : public View<InputTargets> {
public:
    // A control change from the synthesizer (the parameter model's KD_Module.ActiveSensing).
    virtual void ActiveSensing(std::int64_t controller, std::int64_t value) { (void)controller, (void)value; }
    // The edit buffer arrived for the library: add the current sound (Vost_Lib_Module).
    virtual void Libra_AddCurrent() {}
    // The edit buffer arrived for the shown collection bank (FileH.MrC.EXE_AddCurrentProg).
    virtual bool MrC_EXE_AddCurrentProg(const QString &name, std::int64_t category, bool ask)
    {
        return (void)name, (void)category, (void)ask, false;
    }
};

// The bank receive window (M_REC), which runs the whole-bank receive.
class ReceiveWindowView : public View<ReceiveWindowView> {
public:
    virtual void Show() {}
    virtual void PBar(std::int64_t value) { (void)value; }
    virtual void Stat(const QString &text) { (void)text; }
    virtual void Fire_Req(std::int64_t type, std::int64_t slot, std::int64_t third) { (void)type, (void)slot, (void)third; }
    virtual void Close() {}
};

// The global settings window (GLB): a global-data dump arrived.
class GlobalsView : public View<GlobalsView> {
public:
    virtual void Display() {}
};

// The OS image transfer window (M_UP): the identity reply during an update.
class UpdaterView : public View<UpdaterView> {
public:
    virtual void Success(const QByteArray &reply) { (void)reply; }
};

// The morpher window (S_H): its controller moved.
class MorpherView : public View<MorpherView> {
public:
    virtual void ChangeMorph(std::int64_t controller, std::int64_t value) { (void)controller, (void)value; }
};

// The Write Preset window (writesnd): the edit buffer arrived for writing.
class WritePresetView : public View<WritePresetView> {
public:
    virtual void Show() {}
};

#pragma once
// Shared fixture of the globals window tests: a test back end with its output open (every
// message the windows send lands in midi.sent), scripted dialogs, and the windows deleted
// after each test.

#include "core/GlobalState.h"
#include "globals/GLB.h"
#include "globals/PotMap.h"
#include "params/ParamState.h"
#include "params/ParamTables.h"
#include "protocol/Global_Module.h"
#include "protocol/KD_Protocol.h"
#include "support/FakeMidiBackend.h"
#include "support/KdTestEnv.h"
#include "support/ScriptedDialogs.h"
#include "support/SimSynth.h"

#include <QApplication>

class GlobalsTest : public KdTestEnv {
protected:
    void SetUp() override
    {
        KdTestEnv::SetUp();
        KD_Module::Load_Dorran();
        A_____A::QHEAD = QByteArray::fromHex("F00405");
        ZZZZA::MacX = true;
        midi.createClient();
        midi.openOutput(0);
    }
    void TearDown() override
    {
        delete SingleWindow<GLB>::existing();
        delete SingleWindow<PotMap>::existing();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KdTestEnv::TearDown();
    }

    // The window's reply shown as the dispatcher shows it.
    static void deliver(GLB *w, const QByteArray &reply)
    {
        KD_Module::Global_Data = reply;
        A_____A::GONOT = true;
        w->Display();
        A_____A::GONOT = false;
    }

    FakeMidiBackend midi;
    ScriptedDialogs dialogs;
};

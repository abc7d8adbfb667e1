#pragma once
// The program started from scratch in a temporary Preferences folder: the Corva factory
// bank in the Resources folder, the edition choice answered with Corva, and start() running
// the open event on state back at its start.

#include "app/App.h"
#include "app/Subsystems.h"
#include "core/Migration_Module.h"
#include "core/SelectKD.h"
#include "library/LibraryFixtures.h"
#include "support/KdTestEnv.h"
#include "support/ScriptedDialogs.h"

class ProgramStartTest : public KdTestEnv {
protected:
    void SetUp() override
    {
        KdTestEnv::SetUp();
        useEmptyResources();
        writeFile(resourcesDir() + "vostkdCV.dat", fixtures::factoryBankFile());
        SelectKD::modalRunner() = [](SelectKD *w) { w->Command1_Action(2); };
    }
    void TearDown() override
    {
        SelectKD::modalRunner() = [](SelectKD *w) { delete w; };
        KdTestEnv::TearDown();
    }
    // A fresh run of the program: state back to its start, then the open event.
    void start()
    {
        resetAllGlobalState();
        Migration_Module::QUITED = false;
        App::Event_Open();
    }
    ScriptedDialogs dialogs;
};

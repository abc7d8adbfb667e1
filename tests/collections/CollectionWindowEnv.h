#pragma once
// The collection environment for tests that open the program's windows: the main window's
// and the Write Preset window's views installed and the light appearance; the windows made
// are deleted after each test.

#include "collections/CollectionSynthEnv.h"

#include "app/Wiring.h"
#include "collections/MirrSnd.h"
#include "collections/writesnd.h"
#include "core/CoreWindowKit.h"
#include "core/SingleWindow.h"
#include "mainwindow/MBANK.h"

#include <QCoreApplication>
#include <optional>

class CollectionWindowEnv : public CollectionSynthEnv {
protected:
    void SetUp() override
    {
        CollectionSynthEnv::SetUp();
        if (HasFatalFailure())
            return;
        AppWiring::installMainWindowView();
        AppWiring::installWritePresetView();
        KdWindowKit::setDarkAppearanceOverride(false);
    }
    void TearDown() override
    {
        delete writesnd::existing();
        delete MirrSnd::existing();
        delete SingleWindow<MBANK>::existing();
        settle();
        KdWindowKit::setDarkAppearanceOverride(std::nullopt);
        CollectionSynthEnv::TearDown();
    }
    // Runs deferred deletions and what they post.
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }
};

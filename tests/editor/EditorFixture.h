#pragma once
// The editing window tests' fixture: the parameter tables loaded, a test back end with its
// output open (every send lands in midi.sent), scripted dialogs, a recording main window,
// the editing window's view wired as the program wires it, and every window deleted after
// each test.

#include "app/Wiring.h"
#include "core/About.h"
#include "core/GlobalState.h"
#include "core/Pictures.h"
#include "editor/KDEDIT.h"
#include "globals/GLB.h"
#include "globals/PotMap.h"
#include "mainwindow/MBANK.h"
#include "midi/MIDI_IO.h"
#include "params/ParamTables.h"
#include "support/FakeMidiBackend.h"
#include "support/KdTestEnv.h"
#include "support/RecordingMainWindowView.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QImage>

class EditorTest : public KdTestEnv {
protected:
    void SetUp() override
    {
        KdTestEnv::SetUp();
        KD_Module::Load_Dorran();
        A_____A::QHEAD = QByteArray::fromHex("F00405");
        A_____A::BITRES = 1;
        ZZZZA::MacX = true;
        midi.createClient();
        midi.openOutput(0);
        AppWiring::installEditWindowView();
    }
    void TearDown() override
    {
        delete KDEDIT::existing();
        delete SingleWindow<MBANK>::existing();
        delete SingleWindow<GLB>::existing();
        delete SingleWindow<PotMap>::existing();
        delete SingleWindow<MIDI_IO>::existing();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KdTestEnv::TearDown();
    }

    // Resources with only the given solid pictures, made now.
    void solidResources(std::initializer_list<std::tuple<const char *, QSize, QRgb>> pictures)
    {
        useEmptyResources();
        for (auto [name, size, colour] : pictures) {
            QImage img(size, QImage::Format_RGB32);
            img.fill(colour);
            ASSERT_TRUE(img.save(resourcesDir() + QLatin1String(name), "BMP"));
        }
        KD_Pictures::resetCachesForTests();
    }

    FakeMidiBackend midi;
    ScriptedDialogs dialogs;
    RecordingMainWindowView main;
};

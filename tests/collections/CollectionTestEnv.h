/*
 * Provides a gtest fixture that runs the collection object inside KdTestEnv's temporary
 * Preferences folder. SetUp empties the resources, writes the factory bank file and sets model 1,
 * all before a test starts the collection. start recreates FileH::MrC, while shown also activates
 * it and fills the fake bank and preset lists.
 */
#pragma once
// The collection object started in a temporary Preferences folder, with the default
// preset available, scripted dialogs and fake lists.

#include "collections/MirraneClass.h"
#include "core/GlobalState.h"
#include "protocol/PresetState.h"
#include "library/LibraryFixtures.h"
#include "CollectionFixtures.h"
#include "support/FakeMirraneList.h"
#include "support/KdTestEnv.h"
#include "support/ScriptedDialogs.h"

#include <QDir>

using namespace CollectionFixtures;

class CollectionTest : public KdTestEnv {
protected:
    ScriptedDialogs dialogs;
    FakeMirraneList banks, presets;

    void SetUp() override
    {
        KdTestEnv::SetUp();
        useEmptyResources();
        writeFile(resourcesDir() + "vostkdCV.dat", fixtures::factoryBankFile());
        A_____A::KDModel = 1;
    }
    QString dataPath() const { return prefsDir() + "Kestle Dorran Editor/rtq7mirranebanks.dat"; }
    MirraneClass &start()
    {
        FileH::createMrC();
        return *FileH::MrC;
    }
    // Started and shown in the collection window's lists.
    MirraneClass &shown()
    {
        MirraneClass &m = start();
        m.ACTIVE = true;
        m.populate(&banks, &presets);
        return m;
    }
    // One bank of 100 default images, the shape of an initial bank.
    QByteArray initBank() const
    {
        QByteArray b;
        for (int i = 0; i < 100; ++i)
            b += fixtures::defaultImage();
        return b;
    }
    // Makes the editor folder first, since a fresh Preferences folder has none; call before start,
    // which reads this path.
    void writeData(const QByteArray &content)
    {
        QDir().mkpath(prefsDir() + "Kestle Dorran Editor");
        writeFile(dataPath(), content);
    }
};


// The collection through the program's own start-up and quit.
#include "app/App.h"
#include "app/Subsystems.h"
#include "collections/MirraneClass.h"
#include "core/GlobalState.h"
#include "core/Migration_Module.h"
#include "core/SelectKD.h"
#include "mainwindow/MBANK.h"
#include "protocol/Mirrane_Module.h"
#include "support/FakeMirraneList.h"

#include <QCoreApplication>
#include "library/LibraryFixtures.h"
#include "CollectionFixtures.h"
#include "support/KdTestEnv.h"
#include "support/ScriptedDialogs.h"

#include <QDir>

class CollectionStartupTest : public KdTestEnv {
protected:
    void SetUp() override
    {
        KdTestEnv::SetUp();
        useEmptyResources();
        QByteArray cv = fixtures::defaultImage();
        for (int n = 1; n < 100; ++n)
            cv += fixtures::preset(QString("Factory %1").arg(n)).Data;
        writeFile(resourcesDir() + "vostkdCV.dat", cv);
        SelectKD::modalRunner() = [](SelectKD *w) { w->Command1_Action(2); };
    }
    void TearDown() override
    {
        SelectKD::modalRunner() = [](SelectKD *w) { delete w; };
        KdTestEnv::TearDown();
    }
    void start()
    {
        resetAllGlobalState();
        Migration_Module::QUITED = false;
        App::Event_Open();
    }
    QString dataPath() const { return prefsDir() + "Kestle Dorran Editor/rtq7mirranebanks.dat"; }
    ScriptedDialogs dialogs;
};

TEST_F(CollectionStartupTest, StartCreatesTheCollectionAndQuitSavesItThird)
{
    start();
    const QStringList steps = App::stepsRun();
    ASSERT_TRUE(steps.contains("MrC")) << steps.join(",").toStdString();
    EXPECT_EQ(steps.indexOf("MrC"), steps.indexOf("QHEAD") + 1);
    EXPECT_LT(steps.indexOf("MrC"), steps.indexOf("Views"));
    ASSERT_TRUE(FileH::MrC);
    EXPECT_EQ(FileH::MrC->BANK_NAME[0], "INITIAL PROGRAMS");

    FileH::MrC->add_Bank(CollectionFixtures::bank(3), "Third");
    dialogs.yesNo = {true};
    EXPECT_FALSE(Migration_Module::QuitApp());
    const QByteArray saved = readFile(dataPath());
    EXPECT_EQ(saved.size(), 2 * 16900 + 10 + 18 + 7);

    start();
    EXPECT_EQ(FileH::MrC->uCount, 1);
    EXPECT_EQ(FileH::MrC->DATA[1], CollectionFixtures::bank(3));
    dialogs.yesNo = {true};
    EXPECT_FALSE(Migration_Module::QuitApp());
    EXPECT_EQ(readFile(dataPath()), saved);
}

TEST_F(CollectionStartupTest, AFailedCollectionWriteIsNamedAtQuit)
{
    start();
    QDir().mkpath(dataPath() + "/blocked");
    dialogs.yesNo = {true, false};
    EXPECT_TRUE(Migration_Module::QuitApp());
    EXPECT_EQ(dialogs.shown.last(), "yesno: These could not be saved:\nrtq7mirranebanks.dat\n\nQuit anyway?");
}

TEST_F(CollectionStartupTest, ACollectionRequestWithoutReplyIsDroppedAtTheTimeOut)
{
    start();
    MirraneClass &m = *FileH::MrC;
    FakeMirraneList banks, presets;
    m.ACTIVE = true;
    m.populate(&banks, &presets);
    presets.selectOnly(5);
    m.assert_BP();
    const QByteArray before = m.DATA[0];
    dialogs.shown.clear();
    m.menu_EditAddCurrentProgram();
    EXPECT_TRUE(Mirrane_Module::WRITE_ADD_toMIRR);
    MBANK::instance()->TimerED_Action();
    EXPECT_EQ(dialogs.messages(), QStringList{"Check connection."});
    EXPECT_FALSE(Mirrane_Module::WRITE_ADD_toMIRR);
    QCoreApplication::processEvents();
    EXPECT_EQ(m.DATA[0], before);
}

// The collection through the program's own start-up and quit.
#include "app/App.h"
#include "app/Subsystems.h"
#include "collections/MirraneClass.h"
#include "core/GlobalState.h"
#include "core/Migration_Module.h"
#include "core/SelectKD.h"
#include "library/Vost_Lib_Module.h"
#include "mainwindow/MBANK.h"
#include "protocol/KD_Protocol.h"
#include "protocol/Mirrane_Module.h"
#include "protocol/ProtocolViews.h"
#include "support/FakeViews.h"
#include "support/FakeMirraneList.h"

#include <QCoreApplication>
#include "library/LibraryFixtures.h"
#include "library/StartupFixture.h"
#include "CollectionFixtures.h"
#include "support/KdTestEnv.h"
#include "support/ScriptedDialogs.h"

#include <QDir>

// Adds only the collection data file path to the program start-up fixture.
class CollectionStartupTest : public ProgramStartTest {
protected:
    QString dataPath() const { return prefsDir() + "Kestle Dorran Editor/rtq7mirranebanks.dat"; }
};

TEST_F(CollectionStartupTest, StartCreatesTheCollectionAndQuitSavesItThird)
{
    start();
    const QStringList steps = App::stepsRun();
    ASSERT_TRUE(steps.contains("MrC")) << steps.join(",").toStdString();
    // The collection must be created right after QHEAD and before the views are installed.
    EXPECT_EQ(steps.indexOf("MrC"), steps.indexOf("QHEAD") + 1);
    EXPECT_LT(steps.indexOf("MrC"), steps.indexOf("Views"));
    ASSERT_TRUE(FileH::MrC);
    EXPECT_EQ(FileH::MrC->BANK_NAME[0], "INITIAL PROGRAMS");

    FileH::MrC->add_Bank(CollectionFixtures::bank(3), "Third");
    dialogs.yesNo = {true};
    // false means the quit went ahead; the failed-write test below gets true after declining to
    // quit anyway.
    EXPECT_FALSE(Migration_Module::QuitApp());
    const QByteArray saved = readFile(dataPath());
    // Two banks of 16900 bytes (initial and Third), the 10-byte "endofbanks" marker, then "INITIAL
    // PROGRAMS" CR LF (18 bytes) and "Third" CR LF (7 bytes), 33845 in all.
    EXPECT_EQ(saved.size(), 2 * 16900 + 10 + 18 + 7);

    // Restarting loads the saved file: uCount 1 means two banks, and quitting again must write
    // identical bytes.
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
    // Making a folder under the data file path turns that path into a directory, so the collection
    // cannot be written.
    QDir().mkpath(dataPath() + "/blocked");
    // Yes to quit, then No to the "Quit anyway?" question.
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
    // Slot 5 of bank 0 becomes the target of the add.
    presets.selectOnly(5);
    m.assert_BP();
    const QByteArray before = m.DATA[0];
    // Cleared so that messages holds only what the time-out shows.
    dialogs.shown.clear();
    m.menu_EditAddCurrentProgram();
    EXPECT_TRUE(Mirrane_Module::WRITE_ADD_toMIRR);
    // Calling the timer action by hand stands for the time-out with no edit buffer having arrived.
    MBANK::instance()->TimerED_Action();
    EXPECT_EQ(dialogs.messages(), QStringList{"Check connection."});
    EXPECT_FALSE(Mirrane_Module::WRITE_ADD_toMIRR);
    // Lets any store queued on the event loop run, so the unchanged bank proves the request was
    // dropped.
    QCoreApplication::processEvents();
    EXPECT_EQ(m.DATA[0], before);
}

namespace {
// The program's input targets with a log of the order they run in.
struct LoggingTargets : InstalledFake<InputTargets> {
    QStringList *log = nullptr;
    void Libra_AddCurrent() override
    {
        *log << "lib";
        Vost_Lib_Module::Libra_AddCurrent();
    }
    bool MrC_EXE_AddCurrentProg(const QString &name, std::int64_t category, bool ask) override
    {
        *log << "mirr";
        return FileH::MrC_EXE_AddCurrentProg(name, category, ask);
    }
};
// Records the Show call instead of opening a window.
struct LoggingWrite : InstalledFake<WritePresetView> {
    QStringList *log = nullptr;
    void Show() override { *log << "write"; }
};
} // namespace

// Every combination of the five routing flags, with the edit buffer arriving (a panel load,
// then the time-out) and without it (the time-out alone).
TEST_F(CollectionStartupTest, EveryRoutingFlagCombinationIsServedOnceThenCleared)
{
    start();
    MirraneClass &m = *FileH::MrC;
    FakeMirraneList banks, presets;
    m.ACTIVE = true;
    m.populate(&banks, &presets);
    presets.selectOnly(5);
    m.assert_BP();
    MBANK *w = MBANK::instance();
    const Vost_Prog before = fixtures::preset("Panel Before", 3, 1);
    const Vost_Prog reply = fixtures::preset("From Synth", 9, 2);
    const QByteArray bankBefore = m.DATA[0];

    QStringList log;
    LoggingTargets targets;
    LoggingWrite write;
    targets.log = write.log = &log;
    dialogs.whileBoxUp = [&](const QString &text) { log << "box " + text; };
    using namespace Mirrane_Module;

    for (const bool replied : {true, false})
        for (int mask = 0; mask < 32; ++mask) {
            // Bit 0 is write, 1 library, 2 collection, 3 copy, 4 save; mask 5, for example, asks
            // for write and collection.
            const bool W = mask & 1, L = mask & 2, M = mask & 4, C = mask & 8, S = mask & 16;
            SCOPED_TRACE(QStringLiteral("replied %1, write %2 lib %3 mirr %4 copy %5 save %6")
                             .arg(replied).arg(W).arg(L).arg(M).arg(C).arg(S).toStdString());
            // Panel and bank are reset every round so one combination cannot feed the next.
            KD_Module::Panel_Dump(before.Data);
            m.DATA[0] = bankBefore;
            m.assert_BP();
            const int libBefore = Vost_Lib_Module::LIB_SIZE(int(A_____A::Cur_Cat));
            log.clear();
            dialogs.yesNoCancel = {Dialogs::YesNoCancel::Yes};
            WRITE_ADD_toWRITE = W, WRITE_ADD_toLIB = L, WRITE_ADD_toMIRR = M, WRITE_ADD_toCOPY = C, WRITE_ADD_toSAVE = S;

            if (replied) {
                KD_Module::Panel_Dump(reply.Data);
                QCoreApplication::processEvents();   // the collection store runs from the event loop
            }
            w->TimerED_Action();
            QCoreApplication::processEvents();

            // The routing order: a panel load serves write, library, collection; the time-out
            // boxes once for library, collection or copy and once for save or write, then
            // carries out write and library with the panel as it stands.
            QStringList expected;
            // A panel load serves write, library and collection, so the time-out must not serve
            // them again; copy and save stay for the time-out.
            bool lib = L, mirr = M, wr = W;
            if (replied) {
                if (wr)
                    expected << "write";
                if (lib)
                    expected << "lib";
                if (mirr)
                    expected << "mirr";
                lib = mirr = wr = false;
            }
            // With mask 9 (write and copy) and a reply, the log is write then one box; without a
            // reply it is a box, a second box, then write.
            if (lib || mirr || C)
                expected << "box Check connection.";
            if (S || wr)
                expected << "box Check connection.";
            if (wr)
                expected << "write";
            if (lib)
                expected << "lib";
            EXPECT_EQ(log, expected);
            EXPECT_FALSE(WRITE_ADD_toWRITE || WRITE_ADD_toLIB || WRITE_ADD_toMIRR || WRITE_ADD_toCOPY || WRITE_ADD_toSAVE);

            // The library item is the reply when it came, else the panel as it stood.
            const int cat = int(A_____A::Cur_Cat);
            // The library grows by one only when the library flag was set.
            ASSERT_EQ(Vost_Lib_Module::LIB_SIZE(cat), libBefore + (L ? 1 : 0));
            if (L)
                EXPECT_EQ(Vost_Lib_Module::LIB_VOST(cat, libBefore).trimName(), replied ? "From Synth" : "Panel Before");
            // The collection slot holds the reply only when it came; a timed-out request is dropped.
            const QByteArray slot = m.DATA[0].mid(5 * 169, 169);
            if (replied && M) {
                EXPECT_EQ(Vost_Prog{slot}.trimName(), "From Synth");
            } else {
                EXPECT_EQ(m.DATA[0], bankBefore);
            }
            // Bytes before offset 845 and from 1014 on must never change, whatever the slot
            // received.
            EXPECT_EQ(m.DATA[0].left(5 * 169), bankBefore.left(5 * 169));
            EXPECT_EQ(m.DATA[0].mid(6 * 169), bankBefore.mid(6 * 169));
        }
    // Cleared so later tests do not log into this finished list.
    dialogs.whileBoxUp = nullptr;
}

// The question and message boxes, through the real dialog seam, and the first-start
// model choice.
#include "app/Subsystems.h"
#include "app/App.h"
#include "core/GlobalState.h"
#include "protocol/PresetState.h"
#include "core/MessageBoxes.h"
#include "core/QtDialogs.h"
#include "core/SelectKD.h"
#include "core/Settings.h"
#include "support/KdTestEnv.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {
// Lets deferred deletes run, so a closed box is really gone.
void settle()
{
    // Deferred deletes are sent explicitly because processEvents alone does not deliver them; only
    // then can a closed box's deleteLater take effect, so that the next instance() call builds a
    // new box.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
} // namespace

// The fixture settles in TearDown before the base tear-down, so a box a test closed is deleted
// before the next test asks for an instance.
class BoxTest : public KdTestEnv {
protected:
    void TearDown() override
    {
        settle();
        KdTestEnv::TearDown();
    }
};

// Each case shows the single question box with the focus on Cancel, acts on it, and reads the
// answer from A_____A::OKselect. The buttons map by index: cmdOK(0) is Cancel and gives 0,
// cmdOK(1) is OK and gives 1, cmdOK(2) is NO and gives 2.
TEST_F(BoxTest, QuestionBoxAnswers)
{
    // How the user answers -> what the caller reads, and whether the box has gone.
    struct Case {
        const char *what;
        // The user's action on the shown box.
        std::function<void(MesQ *)> act;
        int expected;  // -1: no answer, the box stays
    };
    const Case cases[] = {
        {"Cancel", [](MesQ *b) { QTest::mouseClick(b->cmdOK(0), Qt::LeftButton); }, 0},
        {"OK", [](MesQ *b) { QTest::mouseClick(b->cmdOK(1), Qt::LeftButton); }, 1},
        {"NO", [](MesQ *b) { QTest::mouseClick(b->cmdOK(2), Qt::LeftButton); }, 2},
        // The focus starts on Cancel, yet Return answers OK.
        {"Return", [](MesQ *b) { QTest::keyClick(b->focusWidget() ? b->focusWidget() : b, Qt::Key_Return); }, 1},
        {"Escape", [](MesQ *b) { QTest::keyClick(b, Qt::Key_Escape); }, -1},
        {"window close", [](MesQ *b) { b->close(); }, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // No button gives 7, so a 7 that is still there afterwards shows that nothing was written.
        A_____A::OKselect = 7;
        MesQ *box = MesQ::instance();
        box->show();
        box->activateWindow();
        // Starting on Cancel lets the Return case prove that the default button, not the focused
        // one, answers.
        box->cmdOK(0)->setFocus();
        c.act(box);
        // An action that gives no answer must leave the same box visible and the sentinel
        // untouched. Clicking Cancel then closes the box, so the next case starts from a new box.
        if (c.expected < 0) {
            EXPECT_TRUE(box->isVisible());
            EXPECT_EQ(A_____A::OKselect, 7);
            EXPECT_EQ(MesQ::instance(), box);
            QTest::mouseClick(box->cmdOK(0), Qt::LeftButton);
        } else {
            EXPECT_FALSE(box->isVisible());
            EXPECT_EQ(A_____A::OKselect, c.expected);
        }
        // Deletes the closed box; without this, instance() would hand the next case the old box.
        settle();
    }
}

// questionBox blocks in the box's modal loop, so the answer has to come from a zero-delay timer,
// which fires only once that loop runs.
TEST_F(BoxTest, QuestionThroughTheSeamWaitsAndLeavesTheAnswer)
{
    QtDialogs seam;
    Dialogs::install(&seam);
    QString shownText;
    QTimer::singleShot(0, [&] {
        MesQ *box = MesQ::instance();
        shownText = box->Label()->text();
        EXPECT_TRUE(box->isModal());
        QTest::mouseClick(box->cmdOK(2), Qt::LeftButton);
    });
    // The NO click comes back as 2, and the label shows the exact string passed in, markup and
    // ampersand included.
    EXPECT_EQ(Dialogs::current().questionBox("Save <b>bank</b> & go on?"), 2);
    Dialogs::install(nullptr);
    EXPECT_EQ(shownText, "Save <b>bank</b> & go on?");
    EXPECT_EQ(A_____A::OKselect, 2);
    // Layout order left to right: Cancel, NO, OK.
    settle();
    MesQ *fresh = MesQ::instance();
    EXPECT_EQ(fresh->Label()->text(), "-");
    EXPECT_LT(fresh->cmdOK(0)->x(), fresh->cmdOK(2)->x());
    EXPECT_LT(fresh->cmdOK(2)->x(), fresh->cmdOK(1)->x());
    EXPECT_EQ(fresh->windowTitle(), "Kestle Dorran Tonewright");
    EXPECT_FALSE(fresh->windowFlags() & Qt::WindowCloseButtonHint);
    // The test made this box through instance(), so it deletes the box itself.
    delete fresh;
}

// A box shows every line of its text: the label is tall enough for the wrapped text and
// wide enough for its longest unbreakable word (a path), and the buttons stay inside the
// box below the label. A text that fits keeps the boxes' own size.
TEST_F(BoxTest, EveryLineOfALongTextIsShownWhole)
{
    // The path has no spaces to break at, and the loop below requires it to fit within the label's
    // width.
    const QString deepPath = "/home/musician/" + QString("Preferences-folder-with-a-long-name/").repeated(2)
                             + "Kestle Dorran Editor/vostkd.dat";
    const QString damaged = "The saved user bank could not be read whole; the presets it lacked were replaced by "
                            "the default preset.\nThe damaged file was kept as:\n" + deepPath + ".damaged";
    const QString noCopy = "The saved user bank could not be read whole; the presets it lacked were replaced by "
                           "the default preset.\nNo copy of the damaged file could be kept:\n" + deepPath;
    const QString unsaved = "These could not be saved:\nvostkd.ini\nvostkd.dat\nbrskdv.ini\n\nQuit anyway?";
    const QString factory = "The factory bank file is missing or damaged:\n" + deepPath + "\nThe bank was not changed.";
    const QString refused = "100 presets of this file could not be added to the library\n"
                            "(its category is full, or its data is damaged).";
    // Each text goes into both boxes: MesX through notify and MesQ through setText.
    for (const QString &text : {damaged, noCopy, unsaved, factory, refused, QString("Could not write file:\n") + deepPath,
                                QString("Would you like to save changes to the library?"),
                                QString("Couldn't create a MIDI Client...")}) {
        SCOPED_TRACE(text.toStdString());
        MesX::notify(text);
        MesX *x = MesX::instance();
        MesQ *q = MesQ::instance();
        q->setText(text);
        for (QDialog *box : {static_cast<QDialog *>(x), static_cast<QDialog *>(q)}) {
            QLabel *label = box == x ? x->Label() : q->Label();
            EXPECT_EQ(label->text(), text);
            // heightForWidth at the current width is the height the wrapped text needs; a label at
            // least that tall shows every line.
            EXPECT_GE(label->height(), label->heightForWidth(label->width()));
            // Splitting on spaces and newlines leaves the pieces that cannot wrap, so each piece
            // must fit the label's width on its own.
            for (const QString &word : text.split(QRegularExpression("[ \n]")))
                EXPECT_LE(label->fontMetrics().horizontalAdvance(word), label->width()) << word.toStdString();
            // Besides holding the label, the box never shrinks below its own 327 by 88 size.
            EXPECT_TRUE(QRect(QPoint(), box->size()).contains(label->geometry()));
            EXPECT_GE(box->width(), 327);
            EXPECT_GE(box->height(), 88);
            for (QPushButton *b : box->findChildren<QPushButton *>()) {
                EXPECT_TRUE(QRect(QPoint(), box->size()).contains(b->geometry())) << b->text().toStdString();
                // Every button sits below the label's bottom edge, so no button covers text.
                EXPECT_GT(b->y(), label->geometry().bottom());
            }
        }
        // Closes the notice; otherwise the next notify would wait behind the shown one instead of
        // showing its text.
        x->cmdOK_Action();
    }
    // The path is too long for 316 pixels: the box widened instead of cutting it.
    MesX::notify(damaged);
    // 316 is the label's own width (see the geometry below); the long path pushed it wider.
    EXPECT_GT(MesX::instance()->Label()->width(), 316);
    MesX::instance()->cmdOK_Action();

    // Back to a short text: the boxes' own size and places.
    MesX::notify("The library is empty.");
    MesQ::instance()->setText("Replace: 05 Bass with Lead?");
    EXPECT_EQ(MesX::instance()->size(), QSize(327, 88));
    EXPECT_EQ(MesX::instance()->Label()->geometry(), QRect(7, 5, 316, 48));
    EXPECT_EQ(MesX::instance()->cmdOK()->geometry(), QRect(126, 59, 75, 20));
    EXPECT_EQ(MesQ::instance()->size(), QSize(327, 88));
    EXPECT_EQ(MesQ::instance()->cmdOK(1)->geometry(), QRect(217, 59, 75, 23));
}

// The preset 2 checks that a message box leaves OKselect alone.
TEST_F(BoxTest, MessageThroughTheSeamReturnsAtOnceAndStaysUntilOK)
{
    QtDialogs seam;
    Dialogs::install(&seam);
    A_____A::OKselect = 2;
    // Unlike questionBox, this call returns while the box is still showing.
    seam.messageBox("The library is empty.");
    Dialogs::install(nullptr);

    MesX *box = MesX::instance();
    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(box->size(), QSize(327, 88));
    EXPECT_EQ(box->Label()->geometry(), QRect(7, 5, 316, 48));
    EXPECT_EQ(box->Label()->textFormat(), Qt::PlainText);
    EXPECT_TRUE(box->Label()->wordWrap());

    // Neither Escape nor a window close dismisses the notice; only Return (OK) does.
    QTest::keyClick(box, Qt::Key_Escape);
    box->close();
    EXPECT_TRUE(box->isVisible());
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(A_____A::OKselect, 2);
    settle();
    // After settling, a new instance has the label "-"; the test deletes it itself.
    EXPECT_EQ(MesX::instance()->Label()->text(), "-");
    delete MesX::instance();
}

// The first two notices queue. A repeat of the text being shown, or of one still waiting, is
// dropped, so OK is pressed exactly twice.
TEST_F(BoxTest, NoticeThatComesWhileAnotherShowsWaitsForItsOK)
{
    // At a first start with unwritable settings, the failed write and then the MIDI layer
    // both tell something before the user can answer the first.
    QtDialogs seam;
    Dialogs::install(&seam);
    A_____A::OKselect = 1;
    seam.messageBox("Could not write file:\n/prefs/vostkd.ini");
    seam.messageBox("No MIDI");
    seam.messageBox("Could not write file:\n/prefs/vostkd.ini");  // showing: not again
    seam.messageBox("No MIDI");                                   // waiting: not again
    Dialogs::install(nullptr);

    QStringList read;
    // Three passes leave room for a third notice in case a repeat was queued. The first invisible
    // instance ends the loop, and it is deleted because only the loop made it.
    for (int i = 0; i < 3; ++i) {
        MesX *box = MesX::instance();
        if (!box->isVisible()) {
            delete box;
            break;
        }
        read << box->Label()->text();
        QTest::mouseClick(box->cmdOK(), Qt::LeftButton);
        settle();
    }
    EXPECT_EQ(read, (QStringList{"Could not write file:\n/prefs/vostkd.ini", "No MIDI"}));
    EXPECT_EQ(A_____A::OKselect, 1);
}

// The scripted seam gives its queued answers in order and writes each into OKselect, as the real
// box does.
TEST_F(BoxTest, ScriptedSeamLeavesTheAnswerLikeTheBox)
{
    ScriptedDialogs d;
    d.questions = {2, 1};
    EXPECT_EQ(d.questionBox("a"), 2);
    EXPECT_EQ(A_____A::OKselect, 2);
    EXPECT_EQ(d.questionBox("b"), 1);
    EXPECT_EQ(A_____A::OKselect, 1);
}

// The runner is reset to one that deletes the window unanswered, so no later start-up is left with
// a runner that clicks.
class SelectKDTest : public BoxTest {
protected:
    void TearDown() override
    {
        SelectKD::modalRunner() = [](SelectKD *w) { delete w; };
        BoxTest::TearDown();
    }
    // Start-up presses this button of the model-choice window; returns whether it showed.
    static bool startPressing(int index)
    {
        bool asked = false;
        SelectKD::modalRunner() = [&asked, index](SelectKD *w) {
            asked = true;
            EXPECT_EQ(w->size(), QSize(232, 127));
            EXPECT_EQ(w->windowTitle(), "Select Kestle Dorran Model");
            // Escape, Return and a window close choose nothing and leave it open.
            w->show();
            QTest::keyClick(w, Qt::Key_Escape);
            QTest::keyClick(w, Qt::Key_Return);
            w->close();
            EXPECT_TRUE(w->isVisible());
            // 0 means no edition is chosen yet; only the button click sets KDModel.
            EXPECT_EQ(A_____A::KDModel, 0);
            QTest::mouseClick(w->Command1(index), Qt::LeftButton);
            EXPECT_FALSE(w->isVisible());
        };
        App::Event_Open();
        SelectKD::modalRunner() = [](SelectKD *w) { delete w; };
        return asked;
    }
    QStringList iniLines() { return QString::fromLatin1(readFile(prefsDir() + "vostkd.ini")).split('\n'); }
};

// Removing vostkd.ini and resetting the state imitates a first start. The edition is written at
// once: pressing button 2 puts "2" on the file's 50th line (index 49) and the colour "0" on the
// next line.
TEST_F(SelectKDTest, FirstStartStoresTheChosenEditionAtOnce)
{
    const struct {
        int button;
        const char *label;
    } cases[] = {{1, "Velaris"}, {2, "Corva"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        QFile::remove(prefsDir() + "vostkd.ini");
        resetAllGlobalState();
        ScriptedDialogs d;
        ASSERT_TRUE(startPressing(c.button));
        // The clicked window still exists after start-up, so its button text can be checked before
        // it is deleted.
        EXPECT_EQ(SelectKD::instance()->Command1(c.button)->text(), c.label);
        delete SelectKD::instance();
        EXPECT_EQ(A_____A::KDModel, c.button);
        EXPECT_EQ(A_____A::KdColor, 0);
        EXPECT_TRUE(d.shown.isEmpty());
        const QStringList lines = iniLines();
        ASSERT_GT(lines.size(), 50);
        EXPECT_EQ(lines[49], QString::number(c.button));
        EXPECT_EQ(lines[50], "0");
        // The order of start-up: the choice comes before the SysEx header is set.
        EXPECT_LT(App::stepsRun().indexOf("StartMeUp"), App::stepsRun().indexOf("SelectKD"));
        EXPECT_LT(App::stepsRun().indexOf("SelectKD"), App::stepsRun().indexOf("QHEAD"));

        // The next start reads the edition and does not ask.
        resetAllGlobalState();
        bool askedAgain = false;
        SelectKD::modalRunner() = [&](SelectKD *w) {
            askedAgain = true;
            delete w;
        };
        App::Event_Open();
        EXPECT_FALSE(askedAgain);
        EXPECT_EQ(A_____A::KDModel, c.button);
    }
}

// KD_PREFS_DIR names a regular file, so nothing under it can be written. The choice still takes
// effect in memory, and exactly one message names the settings path.
TEST_F(SelectKDTest, UnwritableSettingsAreReportedAndTheWindowStillCloses)
{
    const QString blocked = prefsDir() + "blocked";
    writeFile(blocked, "x");
    qputenv("KD_PREFS_DIR", blocked.toLocal8Bit());
    ScriptedDialogs d;
    ASSERT_TRUE(startPressing(2));
    EXPECT_EQ(A_____A::KDModel, 2);
    ASSERT_EQ(d.messages().size(), 1);
    EXPECT_EQ(d.messages()[0],
              "Could not write file:\n" + Additions_Module::settingsFilePath(Additions_Module::MainSettingsChannel));
    EXPECT_TRUE(d.messages()[0].endsWith("vostkd.ini"));
}

// A closed menu returns -1. A lone "-" becomes a separator with empty text, and a "&" comes back
// doubled, which makes it shown as itself rather than as a shortcut mark.
TEST_F(BoxTest, PopUpMenuShowsItemTextsLiterally)
{
    QtDialogs seam;
    QStringList texts;
    QTimer::singleShot(0, [&] {
        if (QWidget *menu = QApplication::activePopupWidget()) {
            for (QAction *a : menu->actions())
                texts << a->text();
            menu->close();
        }
    });
    EXPECT_EQ(seam.popupMenu({"1 - Bass & Lead", "-", "3 - Pads"}, 0, 0), -1);
    EXPECT_EQ(texts, (QStringList{"1 - Bass && Lead", "", "3 - Pads"}));
}

// The factory file holds 400 bytes, i % 100. Each chosen slot gets its first 169 bytes (0 to 99,
// then 0 to 68), which is the default preset.
TEST_F(SelectKDTest, EmptySlotsGetTheDefaultPresetOnceAnEditionIsChosen)
{
    useEmptyResources();
    QByteArray factory;
    for (int i = 0; i < 400; ++i)
        factory += char(i % 100);
    writeFile(resourcesDir() + "vostkdCV.dat", factory);
    ScriptedDialogs d;
    ASSERT_TRUE(startPressing(1));
    for (int slot : {0, 57, 99})
        EXPECT_EQ(A_____A::VOST_PRG[slot].Data, factory.left(169)) << slot;

    // Unanswered (only possible in tests), the bank stays empty: there is no default yet.
    resetAllGlobalState();
    QFile::remove(prefsDir() + "vostkd.ini");
    App::Event_Open();
    EXPECT_EQ(A_____A::KDModel, 0);
    EXPECT_TRUE(A_____A::VOST_PRG[0].Data.isEmpty());
}

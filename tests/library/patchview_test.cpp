// The bank viewer window, offscreen: layout, resize, close, listing, buttons and File menu.
#include "core/GlobalState.h"
#include "protocol/PresetState.h"
#include "library/CUB_Patch_scrip.h"
#include "library/PatchView.h"
#include "library/QRN_FileM_Module.h"
#include "library/LibraryFixtures.h"
#include "support/KdTestEnv.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>

// Each test gets a newly made viewer, a scratch documents folder for the default export paths, and
// a bank whose slot 0 is "BASS LEAD" and whose slot n is otherwise "Pn".
class PatchViewTest : public KdTestEnv {
protected:
    void SetUp() override
    {
        KdTestEnv::SetUp();
        // KD_DOCUMENTS_DIR points exports at the temporary folder, and the button test reads the
        // default Cubase and Cakewalk files back from it.
        qputenv("KD_DOCUMENTS_DIR", docs.path().toLocal8Bit());
        for (int n = 0; n <= 99; ++n)
            A_____A::VOST_PRG[n] = fixtures::preset(QString("P%1").arg(n));
        A_____A::VOST_PRG[0] = fixtures::preset("BASS LEAD");
        // Deleting what instance() returns and asking again gives each test a new window rather
        // than one left by an earlier test.
        delete PatchView::instance();
        w = PatchView::instance();
    }
    void TearDown() override
    {
        delete w;
        // The variable is removed after the window is gone, so a later test does not inherit the
        // folder.
        qunsetenv("KD_DOCUMENTS_DIR");
        KdTestEnv::TearDown();
    }
    QString text() const { return w->Text1()->toPlainText(); }
    QAction *fileItem(const QString &name)
    {
        // Only the first menu of the menu bar is searched, by exact text; a missing item gives
        // nullptr.
        for (QAction *a : w->menuBar()->actions().first()->menu()->actions())
            if (a->text() == name)
                return a;
        return nullptr;
    }
    QTemporaryDir docs;
    ScriptedDialogs dialogs;
    PatchView *w = nullptr;
};

TEST_F(PatchViewTest, LayoutAndFirstShow)
{
    // The viewer's title and listing appear only on first show; before that the title is
    // "Untitled".
    EXPECT_EQ(w->windowTitle(), "Untitled");
    EXPECT_EQ(w->content()->size(), QSize(565, 311));
    EXPECT_EQ(w->Command2()->geometry(), QRect(3, 128, 144, 23));
    EXPECT_EQ(w->Command1()->geometry(), QRect(3, 85, 144, 23));
    EXPECT_EQ(w->Text1()->geometry(), QRect(158, 6, 280, 278));
    EXPECT_EQ(w->Command2()->nextInFocusChain(), w->Command1());
    EXPECT_TRUE(w->Text1()->tabChangesFocus());
    EXPECT_EQ(w->Text1()->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_FALSE(w->Command1()->isDefault());

    w->show();
    EXPECT_EQ(w->windowTitle(), "Vost-Kestle Dorran Preset Viewer");
    // The listing is a header, a blank line and then one row per slot, so slot n is line n + 2.
    // Each row is a two-digit number, two spaces and the 13-byte padded name.
    const QStringList lines = text().split('\n');
    EXPECT_EQ(lines[0], "Vost-Kestle Dorran Preset Bank");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "00  BASS LEAD    ");
    EXPECT_EQ(lines[101], "99  P99          ");
    const QByteArray listing = PatchView::listing();
    EXPECT_TRUE(listing.endsWith("P99          " + QRN_FileM_Module::EOL()));

    // Closing hides it; showing it again keeps what it held.
    w->Text1()->setPlainText("edited by hand");
    // Closing hides the window but keeps the instance, so the hand-edited text is still there on
    // the next show.
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(PatchView::exists());
    w->show();
    EXPECT_EQ(text(), "edited by hand");
}

TEST_F(PatchViewTest, ResizeKeepsTheFieldsCornerAndShowsMoreRows)
{
    // The rows of the listing that the field shows, top and bottom.
    const auto rowAt = [&](int y) { return w->Text1()->cursorForPosition(QPoint(4, y)).block(); };
    // The row two pixels above the viewport's bottom is the last one visible.
    const auto lastRow = [&] { return rowAt(w->Text1()->viewport()->height() - 2); };
    // bar is the height the window adds around its 311-pixel content, so later sizes can be given
    // as content heights.
    const int bar = w->height() - 311;
    w->show();
    const int rowsBefore = lastRow().blockNumber();
    // Because slot n sits in line n + 2, the last visible row's slot number is its line number
    // minus 2.
    EXPECT_TRUE(lastRow().text().startsWith(QString("%1  P").arg(rowsBefore - 2, 2, 10, QChar('0'))));

    w->resize(665, 411 + bar);
    // The field keeps its corner at (158, 6), and its height stays 33 less than the content's: 411
    // − 33 = 378 here, as 311 − 33 = 278 before.
    EXPECT_EQ(w->Text1()->geometry(), QRect(158, 6, 387, 411 - 33));
    EXPECT_EQ(rowAt(2).text(), "Vost-Kestle Dorran Preset Bank");
    EXPECT_GT(lastRow().blockNumber(), rowsBefore + 5);
    EXPECT_TRUE(lastRow().text().startsWith(QString("%1  P").arg(lastRow().blockNumber() - 2, 2, 10, QChar('0'))));

    // Narrower than the field's corner: nothing of it is left to show.
    w->resize(100, 40 + bar);
    EXPECT_EQ(w->Text1()->pos(), QPoint(158, 6));
    // With the window narrower than 158 pixels, the width is held at 0 rather than going negative.
    EXPECT_EQ(w->Text1()->size(), QSize(0, w->content()->height() - 33));
}

TEST_F(PatchViewTest, ButtonsExportWithTheDefaultPaths)
{
    w->show();
    w->Command1()->click();
    const QString eol = QRN_FileM_Module::EOLText();
    // The first export only tells where the script belongs; the file itself goes to the documents
    // folder under the default name.
    EXPECT_EQ(dialogs.messages(), QStringList{"Cubase script should be created in " + eol + "...\\CubaseXX\\Scripts\\patchnames folder"});
    EXPECT_EQ(dialogs.messages(ScriptedDialogs::Box::Ok), dialogs.messages()) << "the platform's OK box";
    EXPECT_EQ(A_____A::CubasePatchFileName, "Vost Kestle Dorran.txt");
    EXPECT_EQ(readFile(docs.path() + "/Vost Kestle Dorran.txt"), CUB_Patch_scrip::CreateCubScr());
    EXPECT_TRUE(text().startsWith("[cubase parse file]\n"));

    dialogs.shown.clear();
    w->Command2()->click();
    EXPECT_EQ(A_____A::CakePatchFileName, "Vost Kestle Dorran.ins");
    EXPECT_EQ(dialogs.messages(), QStringList{"Cakewalk Instrument File created in: " + eol + docs.path() + "/Vost Kestle Dorran.ins"});
    EXPECT_EQ(dialogs.messages(ScriptedDialogs::Box::Ok), dialogs.messages()) << "the platform's OK box";
    EXPECT_TRUE(text().contains("0=00 BASS LEAD"));

    // A short stored path reaches the export, which refuses it; the text is still shown.
    dialogs.shown.clear();
    // A three-character path is refused by the export, which shows Invalid Path in an Ok box while
    // the generated text still fills the field.
    A_____A::CubasePatchFileName = "abc";
    w->Text1()->clear();
    w->Command1()->click();
    EXPECT_EQ(dialogs.messages(), QStringList{"Invalid Path" + eol + "Use PatchView's File Menu to set new path to Cubase script"});
    EXPECT_EQ(dialogs.messages(ScriptedDialogs::Box::Ok), dialogs.messages()) << "the platform's OK box";
    EXPECT_TRUE(text().startsWith("[cubase parse file]"));

    // A failed write keeps the previous text.
    QDir().mkpath(docs.path() + "/folder.ins/x");
    A_____A::CakePatchFileName = docs.path() + "/folder.ins";
    w->Text1()->setPlainText("before");
    w->Command2()->click();
    EXPECT_EQ(text(), "before");
    EXPECT_TRUE(dialogs.messages().last().startsWith("Could not write file:"));
    EXPECT_EQ(dialogs.messages(ScriptedDialogs::Box::Ok), dialogs.messages()) << "the platform's OK box";
}

TEST_F(PatchViewTest, FileMenuSetsTheNextTargets)
{
    ASSERT_TRUE(fileItem(QString::fromUtf8("Set Cubase Script Path\u2026")));
    // The two paths are used in order. The Cubase item gets "names", to which ".txt" is added, and
    // the Cakewalk item gets "synth.INS", kept as given.
    dialogs.savePaths = {docs.path() + "/names", docs.path() + "/synth.INS"};
    fileItem(QString::fromUtf8("Set Cubase Script Path\u2026"))->trigger();
    EXPECT_EQ(dialogs.lastFilter, "*.txt");
    fileItem(QString::fromUtf8("Set Cakewalk INS Path\u2026"))->trigger();
    EXPECT_EQ(A_____A::CubasePatchFileName, docs.path() + "/names.txt");
    EXPECT_EQ(A_____A::CakePatchFileName, docs.path() + "/synth.INS");
    w->Command1()->click();
    EXPECT_FALSE(readFile(docs.path() + "/names.txt").isEmpty());
    // Cancelled: the path stays.
    fileItem(QString::fromUtf8("Set Cubase Script Path\u2026"))->trigger();
    EXPECT_EQ(A_____A::CubasePatchFileName, docs.path() + "/names.txt");
    w->show();
    fileItem("Close")->trigger();
    EXPECT_FALSE(w->isVisible());
}

TEST(PatchViewText, LongTextIsCutWithAMarker)
{
    const QByteArray big(40000, 'a');
    const QByteArray shown = PatchView::shownText(big);
    // Text over 32000 bytes is cut to its first 32000, followed by the EOL and a cut-marker line;
    // shorter text is shown as is.
    EXPECT_EQ(shown, big.left(32000) + QRN_FileM_Module::EOL() + "--------------Cut--------------");
    EXPECT_EQ(PatchView::shownText("short"), QByteArray("short"));
}

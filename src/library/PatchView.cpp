/*
 * Builds the bank viewer window: a File menu, two export buttons and a text field laid out in
 * pixels inside a content area below the menu bar. The listing is generated on the first show, and
 * later shows keep what the field holds. Each button makes sure its export has a file name, then
 * runs the generator through runExport, which replaces the field's text only on success. Closing
 * hides the window unless the program is quitting. The resize handler stretches the field with the
 * window.
 */
#include "library/PatchView.h"

#include "core/CoreWindowKit.h"
#include "core/Dialogs.h"
#include "core/GlobalState.h"
#include "protocol/PresetState.h"
#include "library/CUB_Patch_scrip.h"
#include "library/QRN_FileM_Module.h"

#include <QCloseEvent>
#include <QResizeEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
// The field's top-left corner, shared by the initial layout and Event_Resized so the field never
// moves, only grows or shrinks.
constexpr int FieldLeft = 158;
constexpr int FieldTop = 6;
// The initial content height of 311 minus FieldTop and this margin gives the 278-pixel field
// height in the layout.
constexpr int FieldBottomMargin = 27;   // below the field at the initial size

// The controls in the area below the menu bar.
using KdWindowKit::make;
// Positions are relative to content_, not the window, so a visible menu bar does not shift them.
constexpr KdWindowKit::Row Layout[] = {
    {"Command2", make<QPushButton>, "Create Cakewalk INS", {3, 128, 144, 23}, {}},
    {"Command1", make<QPushButton>, "Create Cubase Script", {3, 85, 144, 23}, {}},
    {"Text1", make<QPlainTextEdit>, nullptr, {FieldLeft, FieldTop, 280, 278}, {}},
};
} // namespace

PatchView::PatchView() : QWidget(nullptr, Qt::Window)
{
    setWindowTitle(QStringLiteral("Untitled"));
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    // The layout is in pixels, and so is its font.
    setFont(KdWindowKit::systemFontPx(12));

    menuBar_ = new QMenuBar(this);
    QMenu *file = menuBar_->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("Set Cubase Script Path\u2026"), this, &PatchView::setCubasePath);
    file->addAction(QStringLiteral("Set Cakewalk INS Path\u2026"), this, &PatchView::setCakewalkPath);
    file->addSeparator();
    file->addAction(QStringLiteral("Close"), this, &PatchView::mnue_Click);

    content_ = new QWidget(this);
    const KdWindowKit::Controls c = KdWindowKit::build(content_, Layout);
    command2_ = c.get<QPushButton>("Command2");
    command1_ = c.get<QPushButton>("Command1");
    text1_ = c.get<QPlainTextEdit>("Text1");
    // With tab changing focus, Tab moves between the buttons and the field instead of typing a tab
    // character.
    text1_->setTabChangesFocus(true);
    text1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    QPalette pal = text1_->palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    text1_->setPalette(pal);
    setTabOrder(command2_, command1_);
    setTabOrder(command1_, text1_);
    for (QPushButton *b : {command1_, command2_}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(command2_, &QPushButton::clicked, this, &PatchView::Command2_Action);
    connect(command1_, &QPushButton::clicked, this, &PatchView::Command1_Action);

    // A native menu bar is drawn outside the window, so it takes no height. Otherwise the content
    // starts below the bar.
    const int barHeight = menuBar_->isNativeMenuBar() ? 0 : menuBar_->sizeHint().height();
    // The window is sized so the content area is exactly 565 by 311 whatever the bar's height.
    resize(565, 311 + barHeight);
    menuBar_->setGeometry(0, 0, 565, barHeight);
    content_->setGeometry(0, barHeight, 565, 311);
}

QByteArray PatchView::listing()
{
    const QByteArray &eol = QRN_FileM_Module::EOL();
    QByteArray out = "Vost-Kestle Dorran Preset Bank" + eol + eol;
    // Each line pads the slot number to two digits, so slot 7 starts with "07", followed by two
    // spaces and the name in Latin-1.
    for (int n = 0; n <= 99; ++n)
        out += QByteArray::number(n).rightJustified(2, '0') + "  " + A_____A::VOST_PRG[n].name().toLatin1() + eol;
    return out;
}

QByteArray PatchView::shownText(const QByteArray &text)
{
    // Only the first 32000 bytes are shown, followed by a line ending and a "Cut" line. The
    // generated file itself is not shortened.
    if (text.size() > 32000)
        return text.left(32000) + QRN_FileM_Module::EOL() + "--------------Cut--------------";
    return text;
}

void PatchView::showBytes(const QByteArray &text) { text1_->setPlainText(QString::fromLatin1(text)); }

// create fills the buffer and reports success. On failure the field keeps its previous text.
void PatchView::runExport(bool (*create)(QByteArray &))
{
    // The generated text replaces what the field shows, unless the write failed.
    QByteArray text;
    if (create(text))
        showBytes(shownText(text));
}

void PatchView::Display_Print()
{
    setWindowTitle(QStringLiteral("Vost-Kestle Dorran Preset Viewer"));
    const QByteArray text = listing();
    text1_->clear();
    // The viewer listing has its own limit of 60000 bytes and no cut marker.
    showBytes(text.size() < 60000 ? text : text.left(60000));
}

void PatchView::Form_Activate() { Display_Print(); }

void PatchView::Command1_Action()
{
    // With no path set, the menu handler picks a default name first, and that handler runs the
    // export itself.
    if (A_____A::CubasePatchFileName.isEmpty()) {
        mnuCCP_Click();
        return;
    }
    runExport(&CUB_Patch_scrip::CreateCubFile);
}

void PatchView::mnuCCP_Click()
{
    // A name under 5 UTF-8 bytes is treated as unset: the user is told where the script belongs,
    // and the default file name is used.
    if (A_____A::CubasePatchFileName.toUtf8().size() < 5) {
        Dialogs::current().okBox(QStringLiteral("Cubase script should be created in ") + QRN_FileM_Module::EOLText()
                                      + QStringLiteral("...\\CubaseXX\\Scripts\\patchnames folder"));
        A_____A::CubasePatchFileName = QStringLiteral("Vost Kestle Dorran.txt");
    }
    runExport(&CUB_Patch_scrip::CreateCubFile);
}

void PatchView::Command2_Action()
{
    if (A_____A::CakePatchFileName.isEmpty()) {
        mnuWCC_Click();
        return;
    }
    runExport(&CUB_Patch_scrip::CreateCakeFile);
}

void PatchView::mnuWCC_Click()
{
    // The Cakewalk threshold is 4 bytes, and no message is shown before the default name is set.
    if (A_____A::CakePatchFileName.toUtf8().size() < 4)
        A_____A::CakePatchFileName = QStringLiteral("Vost Kestle Dorran.ins");
    runExport(&CUB_Patch_scrip::CreateCakeFile);
}

void PatchView::setCubasePath()
{
    // The dialog starts at the current export path as resolveExportPath turns it into a location.
    const QString chosen = Dialogs::current().saveFile(QStringLiteral("Set Cubase Script Path"), QStringLiteral("*.txt"),
                                                       CUB_Patch_scrip::resolveExportPath(A_____A::CubasePatchFileName));
    // Cancelling returns an empty string, which leaves the stored path unchanged.
    if (!chosen.isEmpty())
        A_____A::CubasePatchFileName = QRN_FileM_Module::withDefaultExtension(chosen, QStringLiteral(".txt"));
}

void PatchView::setCakewalkPath()
{
    const QString chosen = Dialogs::current().saveFile(QStringLiteral("Set Cakewalk INS Path"), QStringLiteral("*.ins"),
                                                       CUB_Patch_scrip::resolveExportPath(A_____A::CakePatchFileName));
    if (!chosen.isEmpty())
        A_____A::CakePatchFileName = QRN_FileM_Module::withDefaultExtension(chosen, QStringLiteral(".ins"));
}

void PatchView::mnue_Click() { close(); }

bool PatchView::Event_CancelClose(bool quitting)
{
    if (quitting)
        return false;
    hide();
    return true;
}

void PatchView::closeEvent(QCloseEvent *e)
{
    // While the program is quitting, the close is accepted and the window really closes. Otherwise
    // it is only hidden.
    if (Event_CancelClose(Migration_Module::QUITED))
        e->ignore();
    else
        e->accept();
}

void PatchView::Event_Resized()
{
    const int barHeight = menuBar_->isNativeMenuBar() ? 0 : menuBar_->sizeHint().height();
    menuBar_->setGeometry(0, 0, width(), barHeight);
    content_->setGeometry(0, barHeight, width(), height() - barHeight);
    // The field keeps 120 pixels clear on its right. At a width of 565 it would be 287 pixels
    // wide, and qMax keeps both sizes from going negative in a tiny window.
    text1_->setGeometry(FieldLeft, FieldTop, qMax(0, width() - 120 - FieldLeft),
                        qMax(0, content_->height() - FieldTop - FieldBottomMargin));
}

void PatchView::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // The first resize event only reports the size the window was made with; its layout
    // (a 280-pixel field) stands until the user changes the size.
    if (e->oldSize().isValid())
        Event_Resized();
}

void PatchView::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // The listing is made when the window is first shown; later shows keep what it holds.
    if (!printed_) {
        printed_ = true;
        // Set before Form_Activate so the listing is built once per window, however often it is
        // shown.
        Form_Activate();
    }
}

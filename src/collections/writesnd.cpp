/*
 * Builds the Write Preset dialog. It holds both pages and shows one of them through set_Type,
 * following the collection object's WRITE_TYPE. Each activation refills both pages from the packed
 * current sound and from the collection. OK hands over to the shown page's action and closes the
 * window only when that reports a write. Key presses play notes while the window lives, and a 100
 * ms single-shot timer does the first layout.
 */
#include "collections/writesnd.h"

#include "collections/CollectionLists.h"
#include "collections/CollectionRules.h"
#include "collections/MirraneClass.h"
#include "collections/WritePages.h"
#include "core/CoreWindowKit.h"
#include "core/GlobalState.h"
#include "keyboard/KeyPlay.h"
#include "keyboard/KeyRoute.h"
#include "protocol/KD_Protocol.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace {
using namespace KdWindowKit;
const Row ButtonRows[] = {
    {"oks", make<QPushButton>, "OK", {395, 65, 86, 22}, ArialPx(12)},
    {"scl", make<QPushButton>, "Cancel", {395, 31, 85, 22}, ArialPx(12)},
    {"But_BANKS", make<QPushButton>, "BANKS", {20, 4, 86, 22}, ArialPx(12)},
    {"But_MIRRANE", make<QPushButton>, "MIRRANE", {112, 4, 86, 22}, ArialPx(12)},
};
} // namespace

writesnd::writesnd()
{
    setObjectName(QStringLiteral("writesnd"));
    // Deleted on close; closeEvent retires it, so the next opening builds a new window.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setMinimumSize(500, 290);
    // The width is fixed at 500 px; the height can range from 290 to 32000.
    setMaximumSize(500, 32000);
    resize(500, 554);
    move(centredTopLeft(size(), nullptr));
    const Controls c = build(this, ButtonRows);
    oks_ = c.get<QPushButton>("oks");
    scl_ = c.get<QPushButton>("scl");
    butBanks_ = c.get<QPushButton>("But_BANKS");
    butMirrane_ = c.get<QPushButton>("But_MIRRANE");
    writeMirr_ = new WriteMirraneContainer(this);
    writeProg_ = new WriteProgContainer(this);
    writeMirr_->hide();
    writeProg_->hide();
    for (QPushButton *b : {scl_, butBanks_, butMirrane_})
        b->setAutoDefault(false);
    // OK is the default button, so Enter presses it; the other buttons never take the default.
    oks_->setDefault(true);
    connect(oks_, &QPushButton::clicked, this, &writesnd::oks_Action);
    connect(scl_, &QPushButton::clicked, this, &writesnd::scl_Action);
    connect(butBanks_, &QPushButton::clicked, this, &writesnd::But_BANKS_Action);
    connect(butMirrane_, &QPushButton::clicked, this, &writesnd::But_MIRRANE_Action);
    timerResize_.setSingleShot(true);
    timerResize_.setInterval(100);
    connect(&timerResize_, &QTimer::timeout, this, &writesnd::TimerResize_Action);
    KeyRoute::add(this, [this](const QString &k) { return Event_KeyDown(k); });
    // Opens on the page chosen last; with no collection object, on the user-bank page.
    set_Type(FileH::MrC && FileH::MrC->WRITE_TYPE);
    timerResize_.start();
}

void writesnd::Show()
{
    const bool wasShown = isVisible();
    show();
    raise();
    activateWindow();
    if (!wasShown)
        Event_Activate();
}

void writesnd::set_Type(bool mirrane)
{
    if (FileH::MrC)
        FileH::MrC->WRITE_TYPE = mirrane;
    // The title, both pages' places and which page is shown all come from the rule.
    const CollectionRules::WriteType t = CollectionRules::writeType(mirrane, NewRejModule::SYNTH_NAME);
    setWindowTitle(t.title);
    writeMirr_->move(t.mirrLeft, t.top);
    writeProg_->move(t.progLeft, t.top);
    writeMirr_->setVisible(t.mirrVisible);
    writeProg_->setVisible(t.progVisible);
}

void writesnd::Event_Activate()
{
    MirraneClass *m = FileH::MrC.get();
    set_Type(m && m->WRITE_TYPE);
    if (m)
        m->populate(writeMirr_->Combo_Bank()->adapter(), writeMirr_->Combo_Prog()->adapter());
    Vost_Prog record;
    record.Data = KD_Module::PackVost();
    // Both pages get the name and category of the sound now on the panel.
    for (WritePage *page : {static_cast<WritePage *>(writeProg_), static_cast<WritePage *>(writeMirr_)}) {
        page->sper()->setText(record.trimName());
        page->categX = int(record.GetCat());
        page->Categ()->setText(record.Category());
    }
    // The user-bank list preselects the current slot only when it lies within 0 to 99.
    if (A_____A::Cur_PRG >= 0 && A_____A::Cur_PRG < 100)
        writeProg_->Combo_PRG()->adapter()->selectOnly(int(A_____A::Cur_PRG));
    if (m) {
        // The preset row is read before Select_Bank refills the preset list for the bank, then
        // selected again. mirr_PROG is then read back from the list, so it matches what is
        // actually selected.
        const int prog = m->mirr_PROG;
        writeMirr_->Combo_Bank()->adapter()->selectOnly(m->mirr_BANK);
        m->Select_Bank();
        writeMirr_->Combo_Prog()->adapter()->selectOnly(prog);
        m->mirr_PROG = writeMirr_->Combo_Prog()->ListIndex();
    }
}

void writesnd::oks_Action()
{
    MirraneClass *m = FileH::MrC.get();
    bool wrote = false;
    if (m && m->WRITE_TYPE) {
        // The write runs with ACTIVE forced true, and the flag is restored afterwards, so the
        // panel's view is unchanged.
        const bool active = m->ACTIVE;
        m->ACTIVE = true;
        wrote = writeMirr_->action();
        m->ACTIVE = active;
    } else {
        // With no collection object, or with the user-bank page chosen, the user-bank page writes.
        wrote = writeProg_->Action();
    }
    // On failure the window stays open, so the user can pick a slot and try again.
    if (wrote)
        close();
}

bool writesnd::Event_KeyDown(const QString &key) { return Key_Play_Module::PlayNoteON(key); }

void writesnd::ResizeMe()
{
    // Both pages stretch from their top to the bottom of the window, then lay out their lists.
    const int h = height() - writeProg_->y();
    writeProg_->resize(writeProg_->width(), h);
    writeMirr_->resize(writeMirr_->width(), h);
    writeProg_->resizeMe();
    writeMirr_->resizeMe();
}

bool writesnd::event(QEvent *e)
{
    // Closing a pop-up of the window gives no activation of its own.
    if (e->type() == QEvent::WindowActivate && isVisible() && !QApplication::activePopupWidget())
        Event_Activate();
    return QDialog::event(e);
}

void writesnd::keyPressEvent(QKeyEvent *e)
{
    // No button answers Escape.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void writesnd::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x0A0A0A));
}

void writesnd::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    ResizeMe();
}

void writesnd::closeEvent(QCloseEvent *e)
{
    // Retired before closing, so instance() will not hand back this window, which is about to be
    // deleted.
    SingleWindowRule::retire(this);
    QDialog::closeEvent(e);
}

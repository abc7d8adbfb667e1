#include "mainwindow/RenWin.h"

#include "core/CategoryMenu.h"
#include "core/CoreWindowKit.h"
#include "core/GlobalState.h"
#include "core/Migration_Module.h"
#include "core/Pictures.h"
#include "library/QRN_FileM_Module.h"
#include "mainwindow/RenamePanel.h"
#include "params/ParamStore.h"
#include "params/Parameters.h"
#include "protocol/PresetState.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {
// The category label: opens the pop-up on a release over it. A disabled label (a library
// item's category) opens nothing.
class CategoryLabel : public QLabel {
public:
    explicit CategoryLabel(QWidget *owner) : QLabel(owner), owner_(static_cast<RenWin *>(owner)) {}

protected:
    void mousePressEvent(QMouseEvent *e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        e->accept();
        if (isEnabled() && rect().contains(e->position().toPoint()))
            owner_->CatMenu_pop();
    }

private:
    RenWin *owner_;
};

using KdWindowKit::ArialPx;
using KdWindowKit::make;

// The buttons stand right of the name display, at the window's opened width.
constexpr KdWindowKit::Row Layout[] = {
    {"PushOK", make<QPushButton>, "OK", {382, 42, 69, 20}, ArialPx(12)},
    {"PushCancel", make<QPushButton>, "Cancel", {382, 14, 69, 20}, ArialPx(12)},
    {"CurPName", make<QLineEdit>, nullptr, {18, 14, 242, 22}, ArialPx(16, true)},
    {"CatText", make<CategoryLabel>, "Category", {20, 38, 115, 16}, ArialPx(11)},
};

QString categoryName(std::int64_t category)
{
    return A_____A::CatLabel[A_____A::CatLabel.inRange(category) ? category : 0];
}

// The name padded or cut to 13 bytes, shown without surrounding spaces.
QString fieldText(const QString &name)
{
    return QString::fromUtf8(QRN_FileM_Module::NameStr(name.toUtf8(), 13)).trimmed();
}
} // namespace

RenWin::RenWin() : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("RenWin"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Rename"));
    setModal(false);

    const KdWindowKit::Controls c = KdWindowKit::build(this, Layout);
    pushOK_ = c.get<QPushButton>("PushOK");
    pushCancel_ = c.get<QPushButton>("PushCancel");
    curPName_ = c.get<QLineEdit>("CurPName");
    catText_ = c.get<QLabel>("CatText");
    for (QPushButton *b : {pushOK_, pushCancel_})
        b->setAutoDefault(false);
    pushOK_->setDefault(true);
    connect(pushOK_, &QPushButton::clicked, this, &RenWin::PushOK_Action);
    connect(pushCancel_, &QPushButton::clicked, this, &RenWin::PushCancel_Action);

    curPName_->setFrame(false);
    curPName_->setAttribute(Qt::WA_MacShowFocusRect, false);
    QPalette p = curPName_->palette();
    p.setColor(QPalette::Text, QColor(0x0C, 0x0C, 0x0C));
    p.setColor(QPalette::Base, QColor(0xB8, 0xC8, 0xDF));
    curPName_->setPalette(p);
    // On every change, the program's own writes included.
    connect(curPName_, &QLineEdit::textChanged, this, &RenWin::CurPName_TextChange);

    catText_->setAlignment(Qt::AlignCenter);
    catText_->setTextFormat(Qt::PlainText);
    catText_->setToolTip(QStringLiteral("Category"));

    setTabOrder(pushOK_, pushCancel_);
    setTabOrder(pushCancel_, curPName_);
    resize(462, 70);
}

void RenWin::ShowMe(const QString &type, const QString &name, std::int64_t number)
{
    if (type == QLatin1String("MBANKB") && !A_____A::VOST_PRG.inRange(number))
        return;
    QWidget *from = KdWindowKit::activeWindowBesides(SingleWindow<RenWin>::existing());
    RenWin *w = instance();
    w->fill(type, name, number);
    if (from && w->parentWidget() != from && !w->isVisible())
        w->setParent(from, w->windowFlags());
    w->move(KdWindowKit::centredTopLeft(w->size(), from));
    w->show();
    w->raise();
    w->activateWindow();
}

void RenWin::setName(const QString &name)
{
    curPName_->setText(fieldText(name));
    // The filter runs on every change; run it also when the text happened to be the same,
    // so the field holds its 13 characters from the start.
    CurPName_TextChange();
}

void RenWin::fill(const QString &type, const QString &name, std::int64_t number)
{
    RenType = type;
    RenNum = number;
    if (type == QLatin1String("KDEDIT")) {
        setName(name);
        // The panel's category value is a whole byte and may be anything; outside the
        // category range it counts as 0, as a slot's does.
        const std::int64_t c = KD_Module::truncToInt(A_____A::MParV[KD_Param::Category]);
        Ren_Cat = A_____A::CatLabel.inRange(c) ? c : 0;
        catText_->setText(categoryName(number));
        catText_->setEnabled(true);
    } else if (type == QLatin1String("MBANKB")) {
        setName(name);
        Ren_Cat = A_____A::VOST_PRG[number].GetCat();
        catText_->setText(categoryName(Ren_Cat));
        catText_->setEnabled(true);
    } else if (type == QLatin1String("MBANKL")) {
        setName(name);
        catText_->setText(categoryName(A_____A::Cur_Cat));
        catText_->setEnabled(false);
    }
}

void RenWin::CurPName_TextChange()
{
    if (A_____A::GONOT)
        return;
    const int caret = curPName_->cursorPosition();
    const QByteArray name = QRN_FileM_Module::VerifyName(curPName_->text().toUtf8());
    const QString text = QString::fromLatin1(QRN_FileM_Module::NameStr(name, 13));
    if (text != curPName_->text())
        curPName_->setText(text);
    curPName_->setCursorPosition(std::min(caret, static_cast<int>(text.size())));
}

void RenWin::CatMenu_pop()
{
    const int chosen = CategoryMenu::choose();
    if (chosen < 0)
        return;
    Ren_Cat = chosen;
    catText_->setText(A_____A::CatLabel[chosen]);
}

void RenWin::PushOK_Action()
{
    QByteArray bytes = QRN_FileM_Module::NameStr(curPName_->text().toUtf8(), 13);
    // Only with GONOT set can the field hold more than the alphabet; a byte of a character
    // cut in two must not turn into a different character, so every non-ASCII byte is a
    // space here, as the preset record would make it anyway.
    for (char &c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            c = ' ';
    const QString name = QString::fromLatin1(bytes);
    int mode = -1;
    if (RenType == QLatin1String("KDEDIT"))
        mode = 3;
    else if (RenType == QLatin1String("MBANKB"))
        mode = 0;
    else if (RenType == QLatin1String("MBANKL"))
        mode = 1;
    if (mode >= 0)
        RenamePanelSeam::call(name, mode, RenNum, Ren_Cat);
    finish();
}

void RenWin::PushCancel_Action() { finish(); }

void RenWin::finish()
{
    SingleWindowRule::retire(this);
    close();
}

void RenWin::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.fillRect(QRect(0, 0, 368, height()), QColor(0x7E, 0x7E, 0x7E));
    const QPixmap &lcd = _x_LCDPic::LCDPic();
    if (!lcd.isNull())
        g.drawPixmap(QRect(2, 4, 364, height() - 8), lcd, QRect(0, 0, 184, 35));
}

void RenWin::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    curPName_->setFocus();
}

void RenWin::closeEvent(QCloseEvent *e)
{
    // A window-manager close is a Cancel: nothing is stored.
    SingleWindowRule::retire(this);
    e->accept();
}

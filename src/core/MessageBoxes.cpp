#include "core/MessageBoxes.h"

#include "core/GlobalState.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {
const QString BoxTitle = QStringLiteral("Kestle Dorran Tonewright");
constexpr int BoxW = 327;
constexpr int BoxH = 88;

QPointer<MesQ> theQuestion;
QPointer<MesX> theMessage;
// Notices that came while another was on screen, in the order they came.
QStringList waitingNotices;

// The shared frame of both boxes: fixed size, title, and a label that wraps and clips
// inside its rectangle, showing the text literally.
QLabel *setUpBox(QDialog *box)
{
    box->setWindowTitle(BoxTitle);
    box->setFixedSize(BoxW, BoxH);
    auto *label = new QLabel(QStringLiteral("-"), box);
    label->setGeometry(7, 5, 316, 48);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(KdWindowKit::systemFontPx(12));
    return label;
}

QPushButton *boxButton(QDialog *box, const QString &text, const QRect &r)
{
    auto *b = new QPushButton(text, box);
    b->setGeometry(r);
    b->setFont(KdWindowKit::systemFontPx(12));
    // Only the default button answers Return, whichever button has the focus.
    b->setAutoDefault(false);
    return b;
}

void centreBox(QDialog *box)
{
    box->move(KdWindowKit::centredTopLeft(box->size(), KdWindowKit::activeWindowBesides(box)));
}
} // namespace

MesQ::MesQ()
{
    setObjectName(QStringLiteral("MesQ"));
    setModal(true);
    label_ = setUpBox(this);
    cmdOK_[0] = boxButton(this, QStringLiteral("&Cancel"), QRect(43, 59, 75, 23));
    cmdOK_[2] = boxButton(this, QStringLiteral("&NO"), QRect(130, 59, 75, 23));
    cmdOK_[1] = boxButton(this, QStringLiteral("&OK"), QRect(217, 59, 75, 23));
    cmdOK_[1]->setDefault(true);
    setTabOrder(cmdOK_[0], cmdOK_[2]);
    setTabOrder(cmdOK_[2], cmdOK_[1]);
    for (int i = 0; i < 3; ++i)
        connect(cmdOK_[i], &QPushButton::clicked, this, [this, i] { cmdOK_Action(i); });
}

MesQ *MesQ::instance()
{
    if (!theQuestion || theQuestion->closedByButton())
        theQuestion = new MesQ();
    return theQuestion;
}

QPushButton *MesQ::cmdOK(int index) const
{
    return (index >= 0 && index < 3) ? cmdOK_[static_cast<std::size_t>(index)] : nullptr;
}

void MesQ::cmdOK_Action(int index)
{
    if (!cmdOK(index))
        return;
    A_____A::OKselect = index;
    closeByButton(index);
}

void MesQ::showEvent(QShowEvent *e)
{
    centreBox(this);
    ButtonOnlyDialog::showEvent(e);
}

MesX::MesX()
{
    setObjectName(QStringLiteral("MesX"));
    setWindowModality(Qt::ApplicationModal);
    label_ = setUpBox(this);
    cmdOK_ = boxButton(this, QStringLiteral("OK"), QRect(126, 59, 75, 20));
    cmdOK_->setDefault(true);
    connect(cmdOK_, &QPushButton::clicked, this, [this] { cmdOK_Action(); });
}

MesX *MesX::instance()
{
    if (!theMessage || theMessage->closedByButton())
        theMessage = new MesX();
    return theMessage;
}

void MesX::notify(const QString &text)
{
    if (theMessage && theMessage->isVisible() && !theMessage->closedByButton()) {
        if (theMessage->Label()->text() != text && !waitingNotices.contains(text))
            waitingNotices << text;
        return;
    }
    MesX *box = instance();
    box->Label()->setText(text);
    box->show();
    box->raise();
    box->activateWindow();
}

void MesX::cmdOK_Action()
{
    closeByButton();
    if (!waitingNotices.isEmpty())
        notify(waitingNotices.takeFirst());
}

void MesX::showEvent(QShowEvent *e)
{
    centreBox(this);
    ButtonOnlyDialog::showEvent(e);
}

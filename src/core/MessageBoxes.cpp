/*
 * Builds the question and message boxes from row tables; fitText resizes either one around its
 * text and moves its buttons to match. MesQ stores the pressed button's index in A_____A::OKselect
 * before closing. MesX is shown without waiting, and notify queues notices that arrive while one
 * is visible; each OK shows the next. Both boxes centre themselves when shown, and again after a
 * resize while visible.
 */
#include "core/MessageBoxes.h"

#include "core/GlobalState.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {
const QString BoxTitle = QStringLiteral("Kestle Dorran Tonewright");
// fitText grows the box by exactly what the text area grows, so the 11-pixel side margin and the
// 40 pixels for the button row stay.
constexpr int BoxW = 327;
constexpr int BoxH = 88;
constexpr int TextW = 316;
constexpr int TextH = 48;

// Notices that came while another was on screen, in the order they came.
QStringList waitingNotices;

using KdWindowKit::make;
using KdWindowKit::SystemPx;

// "&NO" sits between Cancel and OK on screen but has index 2, which the object-name suffixes carry
// into cmdOK_.
constexpr KdWindowKit::Row QuestionLayout[] = {
    {"Label", make<QLabel>, "-", {7, 5, 316, 48}, SystemPx(12)},
    {"cmdOK_0", make<QPushButton>, "&Cancel", {43, 59, 75, 23}, SystemPx(12)},
    {"cmdOK_2", make<QPushButton>, "&NO", {130, 59, 75, 23}, SystemPx(12)},
    {"cmdOK_1", make<QPushButton>, "&OK", {217, 59, 75, 23}, SystemPx(12)},
};

constexpr KdWindowKit::Row MessageLayout[] = {
    {"Label", make<QLabel>, "-", {7, 5, 316, 48}, SystemPx(12)},
    {"cmdOK", make<QPushButton>, "OK", {126, 59, 75, 20}, SystemPx(12)},
};

// The shared frame of both boxes: fixed size, title, and a label that wraps and clips
// inside its rectangle, showing the text literally. Only the default button answers
// Return, whichever button has the focus.
KdWindowKit::Controls setUpBox(QDialog *box, std::span<const KdWindowKit::Row> layout)
{
    box->setWindowTitle(BoxTitle);
    box->setFixedSize(BoxW, BoxH);
    const KdWindowKit::Controls c = KdWindowKit::build(box, layout);
    QLabel *label = c.get<QLabel>("Label");
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    // With autoDefault, whichever button had the focus would take Return; off, only the default
    // button answers it.
    for (QPushButton *b : box->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly))
        b->setAutoDefault(false);
    return c;
}

// The widest piece of text that cannot be wrapped: a word, or a path without spaces.
int widestWord(const QFontMetrics &fm, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        for (const QString &word : line.split(QLatin1Char(' ')))
            widest = std::max(widest, fm.horizontalAdvance(word));
    return widest;
}

int screenWidth(const QWidget *w)
{
    const QScreen *screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    // With no screen the width is 16384, which in effect leaves the text width unbounded.
    return screen ? screen->availableGeometry().width() : 1 << 14;
}

void centreBox(QDialog *box)
{
    box->move(KdWindowKit::centredTopLeft(box->size(), KdWindowKit::activeWindowBesides(box)));
}
} // namespace

namespace KdBoxes {
void fitText(QDialog *box, QLabel *label, const QString &text)
{
    label->setText(text);
    // The text area may grow to the screen width less the box's 11-pixel margin and 20 more, but
    // is never narrower than 316; on a 1280-pixel screen that is 1249.
    const int maxTextW = std::max(TextW, screenWidth(box) - (BoxW - TextW) - 20);
    // Four pixels of slack past the widest word; a 400-pixel word gives 404, within 316..1249.
    const int textW = std::clamp(widestWord(label->fontMetrics(), text) + 4, TextW, maxTextW);
    // Wrapped height at that width, at least the original 48.
    const int textH = std::max(TextH, label->heightForWidth(textW));
    // Half the widening keeps the buttons centred: textW 404 gives dx 44 and a 415-wide box, so
    // the OK button at 170 is centred at 207.5, which is half of 415.
    const int dx = (textW - TextW) / 2, dy = textH - TextH;
    const QPoint origin = label->pos();
    label->setGeometry(origin.x(), origin.y(), textW, textH);
    box->setFixedSize(BoxW + textW - TextW, BoxH + dy);
    // Buttons keep their places relative to the box's centre and the text's bottom.
    const std::span<const KdWindowKit::Row> layout =
        qobject_cast<MesQ *>(box) ? std::span<const KdWindowKit::Row>(QuestionLayout)
                                  : std::span<const KdWindowKit::Row>(MessageLayout);
    // Positions are computed from the table, not from where the widgets now are, so repeated calls
    // do not add up.
    for (const KdWindowKit::Row &row : layout)
        if (QWidget *w = box->findChild<QWidget *>(QString::fromLatin1(row.name), Qt::FindDirectChildrenOnly);
            w && w != label)
            w->move(row.rect.x() + dx, row.rect.y() + dy);
    // A hidden box is centred by showEvent instead.
    if (box->isVisible())
        centreBox(box);
}
} // namespace KdBoxes

MesQ::MesQ()
{
    setObjectName(QStringLiteral("MesQ"));
    setModal(true);
    const KdWindowKit::Controls c = setUpBox(this, QuestionLayout);
    label_ = c.get<QLabel>("Label");
    cmdOK_ = {c.get<QPushButton>("cmdOK_0"), c.get<QPushButton>("cmdOK_1"), c.get<QPushButton>("cmdOK_2")};
    cmdOK_[1]->setDefault(true);
    // Tab order follows the on-screen order: Cancel, NO, OK.
    setTabOrder(cmdOK_[0], cmdOK_[2]);
    setTabOrder(cmdOK_[2], cmdOK_[1]);
    for (int i = 0; i < 3; ++i)
        connect(cmdOK_[i], &QPushButton::clicked, this, [this, i] { cmdOK_Action(i); });
}

void MesQ::setText(const QString &text) { KdBoxes::fitText(this, label_, text); }

QPushButton *MesQ::cmdOK(int index) const
{
    return (index >= 0 && index < 3) ? cmdOK_[static_cast<std::size_t>(index)] : nullptr;
}

void MesQ::cmdOK_Action(int index)
{
    // An out-of-range index is ignored and leaves OKselect as it was.
    if (!cmdOK(index))
        return;
    // Stored before the box closes, so code waiting on the box can read the answer.
    A_____A::OKselect = index;
    closeByButton(index);
}

void MesQ::showEvent(QShowEvent *e)
{
    // Centred before the base class shows it, so the box appears in its final place.
    centreBox(this);
    ButtonOnlyDialog::showEvent(e);
}

MesX::MesX()
{
    setObjectName(QStringLiteral("MesX"));
    // Application-modal but shown rather than executed, so notify returns at once.
    setWindowModality(Qt::ApplicationModal);
    const KdWindowKit::Controls c = setUpBox(this, MessageLayout);
    label_ = c.get<QLabel>("Label");
    cmdOK_ = c.get<QPushButton>("cmdOK");
    cmdOK_->setDefault(true);
    connect(cmdOK_, &QPushButton::clicked, this, [this] { cmdOK_Action(); });
}

void MesX::notify(const QString &text)
{
    // existing() creates nothing; only a visible box makes the new text wait.
    if (MesX *shown = SingleWindow<MesX>::existing(); shown && shown->isVisible()) {
        if (shown->Label()->text() != text && !waitingNotices.contains(text))
            waitingNotices << text;
        return;
    }
    MesX *box = instance();
    box->setText(text);
    box->show();
    box->raise();
    box->activateWindow();
}

void MesX::raiseShown()
{
    MesX *shown = SingleWindow<MesX>::existing();
    if (!shown || !shown->isVisible())
        return;
    shown->raise();
    shown->activateWindow();
}

void MesX::setText(const QString &text) { KdBoxes::fitText(this, label_, text); }

void MesX::cmdOK_Action()
{
    // Closing first matters: notify then finds no visible box and shows the next text. If it ran
    // while the box was still up, the text just taken would go back into the queue.
    closeByButton();
    if (!waitingNotices.isEmpty())
        notify(waitingNotices.takeFirst());
}

void MesX::showEvent(QShowEvent *e)
{
    centreBox(this);
    ButtonOnlyDialog::showEvent(e);
}

/*
 * Keeps at most one status pop-up reachable at a time: instance() makes one when none is live,
 * while existing() never makes one. Each shown text restarts a one-second single-shot timer, and
 * its timeout closes the widget. Because of WA_DeleteOnClose, that close deletes the widget and
 * clears the shared pointer, so the next instance() builds a fresh pop-up. While the pop-up lives,
 * key presses routed to it are played as notes.
 */
#include "keyboard/StatWin.h"

#include "core/CoreWindowKit.h"
#include "keyboard/KeyPlay.h"
#include "keyboard/KeyRoute.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace {
QPointer<StatWin> current;
}

StatWin *StatWin::instance()
{
    if (!current)
        current = new StatWin;
    return current;
}

StatWin *StatWin::existing() { return current; }

StatWin::StatWin()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("StatWin"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(275, 20);
    if (QScreen *s = QGuiApplication::primaryScreen()) {
        const QRect a = s->availableGeometry();
        // Centred in the available area: for an area 1920 pixels wide starting at x 0, x = (1920 -
        // 275) / 2 = 822.
        move(a.x() + (a.width() - width()) / 2, a.y() + (a.height() - height()) / 2);
    }
    Stat_ = new QLabel(QStringLiteral("Label:"), this);
    Stat_->setObjectName(QStringLiteral("Stat"));
    Stat_->setGeometry(15, 1, 240, 20);
    Stat_->setFont(KdWindowKit::systemFontPx(12, true));
    Stat_->setAlignment(Qt::AlignCenter);
    Stat_->setStyleSheet(QStringLiteral("color: #E0E0E0; background: transparent;"));
    Timer1_ = new QTimer(this);
    Timer1_->setSingleShot(true);
    Timer1_->setInterval(1000);
    connect(Timer1_, &QTimer::timeout, this, &StatWin::Timer1_Action);
    Timer1_->start();
    KeyRoute::add(this, [this](const QString &k) { return Event_KeyDown(k); });
}

void StatWin::showStatus(const QString &text)
{
    Stat_->setText(text);
    Timer1_->stop();
    Timer1_->start();
    show();
}

void StatWin::Timer1_Action() { close(); }

bool StatWin::Event_KeyDown(const QString &key) { return Key_Play_Module::PlayNoteON(key); }

void StatWin::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), QColor(0x29, 0x29, 0x29));
}

void StatWin::closeEvent(QCloseEvent *e)
{
    // The check stops a closing widget that is no longer current from clearing the pointer to the
    // one that is.
    if (current == this)
        current = nullptr;
    QWidget::closeEvent(e);
}

/*
 * Shows the start-up splash over its host. ShowIntro builds the picture with InitSplash, centres
 * it and starts a repeating 400 ms timer. The sixth tick stops that timer, starts a single-shot
 * 150 ms close timer and brings the host window forward; the close timer then hides the splash.
 * SplashImage, a child canvas, paints the owner's Pic and lets clicks pass to IntroCon, which
 * accepts and swallows them.
 */
#include "core/IntroCon.h"

#include "core/About.h"
#include "core/CoreWindowKit.h"
#include "core/MessageBoxes.h"
#include "core/Pictures.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace {
// The canvas that shows the splash picture as its backdrop.
class SplashImage : public QWidget {
public:
    // The cast assumes the owner is an IntroCon; in this file only IntroCon's constructor creates
    // one.
    explicit SplashImage(QWidget *owner) : QWidget(owner), owner_(static_cast<IntroCon *>(owner))
    {
        setAttribute(Qt::WA_TranslucentBackground);
        // Clicks fall through to the container, which swallows them.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (owner_->Pic.isNull())
            return;
        QPainter g(this);
        g.drawPixmap(0, 0, owner_->Pic);
    }

private:
    IntroCon *owner_;
};
} // namespace

IntroCon::IntroCon(QWidget *host) : QWidget(host)
{
    setObjectName(QStringLiteral("IntroCon"));
    // A placeholder size while hidden; ShowIntro later sizes the splash to the host's content.
    setGeometry(0, 0, 300, 300);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    hide();

    // The canvas starts at 100 by 100; ShowIntro moves and resizes it to the picture once that is
    // built.
    splImg_ = KdWindowKit::build(this, {{"SplImg", KdWindowKit::make<SplashImage>, nullptr, {137, 130, 100, 100}, {}}})
                  .get<QWidget>("SplImg");

    timerClose_ = new QTimer(this);
    timerClose_->setInterval(150);
    timerClose_->setSingleShot(true);
    connect(timerClose_, &QTimer::timeout, this, &IntroCon::TimerClose_Action);

    timerStart_ = new QTimer(this);
    timerStart_->setInterval(400);
    timerStart_->setSingleShot(false);
    connect(timerStart_, &QTimer::timeout, this, &IntroCon::TimerStart_Action);
}

bool IntroCon::InitSplash()
{
    AboutPicture pic = AboutPicture::load();
    // If either image is missing there is nothing to show, and ShowIntro returns without showing
    // anything.
    if (pic.colours.isNull() || pic.mask.isNull())
        return false;
    // The texts go into the colours first; the mask then decides what shows, so the texts
    // appear only inside the outline.
    QPainter g(&pic.colours);
    g.setFont(KdWindowKit::arialPx(12));
    g.setPen(Qt::black);
    // The coordinates are in picture pixels, so the texts sit at fixed places on the picture.
    g.drawText(420, 360, QStringLiteral("Version. ") + QCoreApplication::applicationVersion());
    g.drawText(50, 340, About::RightsNotice);
    g.drawText(50, 360, About::CreditLine);
    g.end();
    Pic = QPixmap::fromImage(KD_Pictures::applyMask(pic.colours, pic.mask));
    return true;
}

void IntroCon::ShowIntro(int w, int h)
{
    if (!InitSplash())
        return;
    // Centring: with a host 800 wide and a picture 600 wide, Picleft is 100. A picture larger than
    // the host gets a negative offset and is cut evenly on both sides.
    Picleft = (w - Pic.width()) / 2;
    Pictop = (h - Pic.height()) / 2;
    setGeometry(0, 0, w, h);
    timerStart_->start();
    show();
    raise();
    splImg_->setGeometry(Picleft, Pictop, Pic.width(), Pic.height());
    splImg_->update();
}

void IntroCon::TimerStart_Action()
{
    // g3 counts the ticks. Six ticks of 400 ms is 2.4 s, and the 150 ms close timer brings the
    // total to about 2.55 s.
    ++g3;
    if (g3 != 6)
        return;
    timerStart_->stop();
    timerClose_->start();
    // window() is the top-level window; when the splash has no host it is its own window, and
    // there is nothing to bring forward.
    if (QWidget *host = window(); host && host != this) {
        host->show();
        host->raise();
        host->activateWindow();
    }
    // A notice the start-up gave stays in front of the window the splash hands over to.
    MesX::raiseShown();
}

void IntroCon::TimerClose_Action() { hide(); }

void IntroCon::HideMe()
{
    hide();
    // Moved off screen as well as hidden, so a stray show() would not put it over the host.
    setGeometry(-100, -1000, 10, 10);
}

// Accepting the press keeps it from reaching the host beneath.
void IntroCon::mousePressEvent(QMouseEvent *e) { e->accept(); }

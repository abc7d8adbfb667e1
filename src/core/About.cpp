#include "core/About.h"

#include "core/CoreWindowKit.h"
#include "core/Migration_Module.h"
#include "core/Pictures.h"

#include <QBitmap>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace {
constexpr int DesignW = 627;
constexpr int DesignH = 377;

using KdWindowKit::make;
constexpr KdWindowKit::Row Layout[] = {
    {"Label1", make<QLabel>, nullptr, {44, 181, 278, 16}, KdWindowKit::ArialPx(12, true)},
    {"Label5", make<QLabel>, nullptr, {365, 181, 220, 16}, KdWindowKit::ArialPx(12, true)},
    {"Labver", make<QLabel>, "Label:", {44, 322, 278, 17}, KdWindowKit::SystemPx(13, true)},
};
} // namespace

const QString About::CreditLine = QStringLiteral("Kestle Dorran Editor contributors");
const QString About::RightsNotice = QStringLiteral("\u00A9 2026 the contributors");

About::About() : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("About"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowTitle(QString());
    setMinimumSize(64, 64);
    setFixedSize(DesignW, DesignH);
    // Centred on the main screen at the design size; opening recentres it horizontally.
    move(KdWindowKit::centredTopLeft(size(), nullptr));

    const KdWindowKit::Controls c = KdWindowKit::build(this, Layout);
    label1_ = c.get<QLabel>("Label1");
    label5_ = c.get<QLabel>("Label5");
    labver_ = c.get<QLabel>("Labver");
    label1_->setText(CreditLine);
    label5_->setText(RightsNotice);
    for (QLabel *l : {label1_, label5_, labver_}) {
        l->setTextFormat(Qt::PlainText);
        l->setAttribute(Qt::WA_TranslucentBackground);
        l->setAutoFillBackground(false);
        // The labels let clicks through to the window, which closes on any click.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    for (QLabel *l : {label1_, label5_}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(p);
    }

    timer1_ = new QTimer(this);
    timer1_->setInterval(100);
    timer1_->setSingleShot(true);
    connect(timer1_, &QTimer::timeout, this, &About::Timer1_Action);
}

AboutPicture AboutPicture::load()
{
    AboutPicture p;
    const QPixmap &picture = _x_vostvorn::vostvorn();
    if (picture.isNull())
        return p;
    p.colours = QImage(picture.size(), QImage::Format_ARGB32);
    p.colours.fill(Qt::black);
    {
        QPainter g(&p.colours);
        g.drawPixmap(0, 0, picture);
    }
    p.mask = _x_vostvornMask::vostvornMask().toImage();
    return p;
}

bool About::InitSplash()
{
    const AboutPicture p = AboutPicture::load();
    Pic = p.colours;
    if (Pic.isNull() || p.mask.isNull())
        return false;
    Pic = KD_Pictures::applyMask(Pic, p.mask);
    setFixedSize(Pic.size());
    // The window system cuts the window to the outline, so the corners are gone with or
    // without a compositor that draws the see-through pixels: what is at least half opaque
    // stays.
    setMask(QBitmap::fromImage(Pic.createAlphaMask(Qt::ThresholdAlphaDither)));
    const QRect screen = KdWindowKit::mainScreen();
    move(screen.x() + (screen.width() - width()) / 2, y());
    cg = Pic.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return true;
}

void About::Event_Open()
{
    if (!InitSplash())
        return;
    labver_->setText(QStringLiteral("Version ") + QCoreApplication::applicationVersion());
}

void About::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.fillRect(rect(), Qt::black);
    if (!cg.isNull()) {
        // Replace the pixels, alpha included, so the outside of the mask is see-through.
        g.setCompositionMode(QPainter::CompositionMode_Source);
        g.drawImage(QRect(0, 0, width(), height()), cg);
    } else if (!Pic.isNull()) {
        Migration_Module::draw_picture(&g, QPixmap::fromImage(Pic), 0, 0);
    }
}

void About::mousePressEvent(QMouseEvent *e)
{
    timer1_->start();
    e->ignore();
}

void About::Event_Deactivate() { timer1_->start(); }

void About::Timer1_Action() { close(); }

void About::showEvent(QShowEvent *e)
{
    if (!opened_) {
        opened_ = true;
        Event_Open();
    }
    QDialog::showEvent(e);
}

void About::hideEvent(QHideEvent *e)
{
    // An about window is hidden only when it closes; the next access builds a fresh one.
    SingleWindowRule::retire(this);
    QDialog::hideEvent(e);
}

void About::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            wasActive_ = true;
        else if (wasActive_)
            Event_Deactivate();
    }
    QDialog::changeEvent(e);
}

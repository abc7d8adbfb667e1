#include "core/TransWin.h"

#include "core/CoreWindowKit.h"
#include "core/GlobalState.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSlider>

namespace {
QString percentText(int v) { return QString::number(v) + QStringLiteral(" %"); }
}

TransWin::TransWin() : QWidget(nullptr, Qt::Popup | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("TransWin"));
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(160, 64);

    const KdWindowKit::Controls c = KdWindowKit::build(
        this, {
                  {"Slider1", KdWindowKit::makeHorizontalSlider, nullptr, {9, 6, 100, 23}, {}},
                  {"StaticT", KdWindowKit::make<QLabel>, "0", {115, 6, 42, 20}, KdWindowKit::SystemPx(12)},
              });
    slider1_ = c.get<QSlider>("Slider1");
    staticT_ = c.get<QLabel>("StaticT");
    slider1_->setRange(10, 100);
    slider1_->setValue(100);
    slider1_->setSingleStep(1);
    slider1_->setPageStep(20);
    slider1_->setTickPosition(QSlider::NoTicks);
    slider1_->setTracking(true);
    connect(slider1_, &QSlider::valueChanged, this, &TransWin::Slider1_ValueChanged);

    staticT_->setAlignment(Qt::AlignCenter);
    staticT_->setTextFormat(Qt::PlainText);

    Event_Open();
}

void TransWin::Event_Open() { setFixedSize(160, 35); }

void TransWin::ShowMe(QWidget *window, int index)
{
    if (!KD_Module::TransPar.inRange(index))
        return;
    instance()->showFor(window, index);
}

void TransWin::showFor(QWidget *window, int index)
{
    FFF = window;
    PIndex = index;
    // Moving the slider here must neither store a value nor touch the window's opacity.
    if (KD_Module::TransPar[index] > 0) {
        const QSignalBlocker block(slider1_);
        slider1_->setValue(static_cast<int>(KD_Module::TransPar[index]));
    }
    staticT_->setText(percentText(slider1_->value()));

    // At the mouse pointer, kept on its screen.
    const QPoint at = QCursor::pos();
    QRect area = KdWindowKit::mainScreen();
    if (const QScreen *s = QGuiApplication::screenAt(at))
        area = s->availableGeometry();
    const int x = qBound(area.left(), at.x(), area.right() + 1 - width());
    const int y = qBound(area.top(), at.y(), area.bottom() + 1 - height());
    move(x, y);
    show();
    raise();
    activateWindow();
}

void TransWin::Slider1_ValueChanged(int v)
{
    staticT_->setText(percentText(v));
    if (FFF)
        FFF->setWindowOpacity(v / 100.0);
    KD_Module::TransPar[PIndex] = v;
}

void TransWin::Event_Deactivate() { hide(); }

void TransWin::paintEvent(QPaintEvent *)
{
    // A frameless pop-up needs an edge of its own to stand out from the window under it.
    QPainter g(this);
    g.setPen(palette().color(QPalette::Mid));
    g.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TransWin::closeEvent(QCloseEvent *e)
{
    // Qt closes a pop-up when the user clicks outside it or leaves the program: that is
    // the moment it loses the focus. It is hidden, never destroyed.
    Event_Deactivate();
    e->accept();
}

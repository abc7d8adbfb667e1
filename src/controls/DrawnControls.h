#pragma once
// Small drawn controls: a push button drawn from two end-cap pictures with a centred
// caption, a MIDI channel chooser with a pop-up of the 16 channels, and a check box
// drawn as a small LED. They paint themselves and report user actions through their own
// signals. Event_Open() stands for the control's open event: the owner calls it once
// after placing the control.

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <cstdint>

class MSButton : public QWidget {
    Q_OBJECT
public:
    explicit MSButton(QWidget *parent = nullptr);

    std::int64_t CommandFlag = 0;
    QPixmap BackG;
    std::int64_t Style = 0;       // 16 or 18: the end-cap set; anything else draws nothing
    std::int64_t FontSize = 12;   // baseline offset of the caption
    QString Caption;
    bool Down = false;
    QColor ForeColor = Qt::black;
    std::int64_t topOffset = 2;

    void Event_Open();
    void SetCaption(const QString &text);
    void Clicked();
    void PaintMe(QPainter &g);
    void reDraw(bool eraseBackground);

    // Every pixel's red, green and blue moved by amount, clamped to 0..255.
    static QImage changeBrightness(const QImage &img, int amount);
    // The face colour of a new blank picture, before the +15.
    static QColor blankFill() { return QColor(196, 198, 204); }

Q_SIGNALS:
    void OpenMe();
    void Changed();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
};

class MChannelClass : public QWidget {
    Q_OBJECT
public:
    explicit MChannelClass(QWidget *parent = nullptr);

    QString Cap;

    void Event_Open();
    void SetChannel(std::int64_t n);
    void PopChan();
    static void DrawArrDown(QPainter &g, int x, int y);
    void reDraw(bool eraseBackground);

Q_SIGNALS:
    void OpenMe();
    void Changed(std::int64_t channel);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
};

class msCheckClass : public QWidget {
    Q_OBJECT
public:
    explicit msCheckClass(QWidget *parent = nullptr);

    bool mValue = false;

    void Event_Open();
    void SetValue(bool v);
    void reDraw(bool eraseBackground);

Q_SIGNALS:
    void Clicked();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
};

// A large arrow button (ArrowToLib, ArrowToBank): a dark face with a frame and an arrow
// picture facing left (0) or right (1). A click that ends on the button raises Action.
class ArrowButton : public QWidget {
    Q_OBJECT
public:
    ArrowButton(int facing, QWidget *parent);
    int Facing() const { return facing_; }
    void setFacing(int facing);
    bool Arbdowm() const { return down_; }

Q_SIGNALS:
    void Action();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    int facing_;
    bool down_ = false;
};


#pragma once
// The about window: the program's picture, the window cut to the outline of its mask, with
// the credit line, the rights notice and the version. Frameless; it closes itself 100 ms
// after a click into it or after the user switches to another window.

#include "core/SingleWindow.h"

#include <QDialog>
#include <QImage>

class QLabel;
class QTimer;

// The first steps of the about window's and the splash's picture: "vostvorn.bmp" copied
// into a 32-bit picture, and its mask. colours is null when the picture cannot be read,
// mask when the mask cannot (it is not looked for without the picture).
struct AboutPicture {
    QImage colours;
    QImage mask;
    static AboutPicture load();
};

class About : public QDialog {
    Q_OBJECT
public:
    // The open window, or a fresh one: a closed about window is retired.
    static About *instance() { return SingleWindow<About>::instance(); }

    QLabel *Label1() const { return label1_; }
    QLabel *Label5() const { return label5_; }
    QLabel *Labver() const { return labver_; }
    QTimer *Timer1() const { return timer1_; }

    void Timer1_Action();
    void Event_Open();
    void Event_Deactivate();
    // Builds Pic and cg; false when the picture or its mask is missing.
    bool InitSplash();

    QImage Pic;  // the picture, 32-bit, masked once the mask was drawn into it
    QImage cg;   // Pic with the mask as transparency, premultiplied for drawing

    static const QString CreditLine;
    static const QString RightsNotice;

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    friend class SingleWindow<About>;
    About();
    QLabel *label1_;
    QLabel *label5_;
    QLabel *labver_;
    QTimer *timer1_;
    bool opened_ = false;
    bool wasActive_ = false;
};

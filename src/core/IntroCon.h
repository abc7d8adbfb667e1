#pragma once
// The start-up splash: a child of its host window that covers the host's content and
// shows the program's picture, in the outline of its mask and with the version and two
// credit lines drawn into it, centred. It goes away by itself about 2.5 s after
// ShowIntro and then brings the host window to the front. Clicks on it are swallowed.

#include <QPixmap>
#include <QWidget>

class QTimer;

class IntroCon : public QWidget {
    Q_OBJECT
public:
    explicit IntroCon(QWidget *host);

    QWidget *SplImg() const { return splImg_; }
    QTimer *TimerClose() const { return timerClose_; }
    QTimer *TimerStart() const { return timerStart_; }

    // w, h: the host's content size. Does nothing when the picture cannot be built.
    void ShowIntro(int w, int h);
    // Hides the splash at once and moves it out of the way.
    void HideMe();
    // Builds Pic; false when the picture or its mask is missing.
    bool InitSplash();

    void TimerStart_Action();
    void TimerClose_Action();

    QPixmap Pic;
    int g3 = 0;
    int Picleft = 0;
    int Pictop = 0;

protected:
    void mousePressEvent(QMouseEvent *e) override;

private:
    QWidget *splImg_;
    QTimer *timerClose_;
    QTimer *timerStart_;
};

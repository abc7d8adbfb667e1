#pragma once
// The transparency pop-up: a slider from 10 to 100 percent that sets another window's
// opacity while it is dragged and remembers the value in KD_Module::TransPar. One
// instance for the whole run; it is only hidden, so the slider keeps its place.

#include "core/SingleWindow.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QSlider;

class TransWin : public QWidget {
    Q_OBJECT
public:
    static TransWin *instance() { return SingleWindow<TransWin>::instance(); }

    QSlider *Slider1() const { return slider1_; }
    QLabel *StaticT() const { return staticT_; }

    // Opens the pop-up for a window and its store index (0..10; any other index does
    // nothing). Returns at once.
    static void ShowMe(QWidget *window, int index);
    void Slider1_ValueChanged(int v);
    // Losing the focus hides the pop-up; the chosen value stays in effect.
    void Event_Deactivate();

    int PIndex = 0;
    QPointer<QWidget> FFF;

protected:
    void closeEvent(QCloseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    friend class SingleWindow<TransWin>;
    TransWin();
    void Event_Open();
    void showFor(QWidget *window, int index);
    QSlider *slider1_;
    QLabel *staticT_;
};

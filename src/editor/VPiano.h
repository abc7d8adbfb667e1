#pragma once
// The V-Piano window: the on-screen piano, a pitch wheel that springs back, a modulation
// wheel, and the channel and velocity the computer keyboard shares. Made on first use and
// deleted on close; the channel and velocity live on in Key_Piano_Module.

#include <QImage>
#include <QPointer>
#include <QWidget>

class GrandPiano_Class;
class Parameter;
class QLabel;

// Two stacked arrows; a click on the upper half raises Up, on the lower half Down.
class UpDownArrows : public QWidget {
    Q_OBJECT
public:
    explicit UpDownArrows(QWidget *parent);
signals:
    void Up();
    void Down();
protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
};

class VPiano : public QWidget {
public:
    // The window, made (hidden) on first use and anew after a close.
    static VPiano *instance();
    static VPiano *existing();

    GrandPiano_Class *GrandPiano() const { return GrandPiano_; }
    Parameter *WheelC11() const { return WheelC11_; }
    Parameter *ModC11() const { return ModC11_; }
    QLabel *midibox() const { return midibox_; }
    QLabel *LabVol() const { return LabVol_; }
    UpDownArrows *UpDownArrows1() const { return UpDownArrows1_; }
    const QImage &backdrop() const { return backdrop_; }

    void GrandPiano_Key_ON(int key);
    void GrandPiano_Key_OFF(int key);
    void ModC11_ValueChanged();
    void WheelC11_ValueChanged();
    void WheelC11_MouseUp();
    void midibox_MouseDown();
    void UpDownArrows1_Down();
    void UpDownArrows1_Up();
    void Event_Open();
    void Event_Activate();
    void MIDI_Channel_pop();
    // The window lost the keyboard, was hidden or closed: keys and the pitch wheel let go.
    void Event_Deactivate();
    bool Event_KeyDown(const QString &key);

protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    explicit VPiano(QWidget *parent);
    GrandPiano_Class *GrandPiano_ = nullptr;
    Parameter *WheelC11_ = nullptr;
    Parameter *ModC11_ = nullptr;
    QLabel *midibox_ = nullptr;
    QLabel *LabVol_ = nullptr;
    UpDownArrows *UpDownArrows1_ = nullptr;
    QImage backdrop_;
    bool pitchHeld_ = false;
};

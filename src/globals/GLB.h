#pragma once
// The "Global Settings" window: the synthesizer's global settings record shown and edited.
// Each activation asks the synthesizer for its global data; each good reply is shown
// (also in a hidden window); each edit is written to the record and sent back at once.
// Closing it destroys it; the next instance() makes a fresh, hidden one.

#include "core/SingleWindow.h"

#include <QByteArray>
#include <QPoint>
#include <QWidget>
#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class QSlider;

class GLB : public QWidget {
    Q_OBJECT
public:
    static GLB *instance() { return SingleWindow<GLB>::instance(); }
    static bool exists() { return SingleWindow<GLB>::exists(); }

    // Controls. PPP 0..10 captions; ParL 4, 6, 7, 8, 9, 10, 17 value texts; ParH 12, 13 the
    // hidden contrast sliders. nullptr for an index the set has no member at.
    QLabel *PPP(int index) const;
    QLabel *ParL(int index) const;
    QSlider *ParH(int index) const;
    QCheckBox *ParRX() const { return ParRX_; }
    QCheckBox *ParTx() const { return ParTx_; }
    QCheckBox *ParLC() const { return ParLC_; }
    QSlider *ParHT() const { return ParHT_; }
    QLabel *ParCT() const { return ParCT_; }
    QFrame *Separator1() const { return Separator1_; }
    QFrame *Separator2() const { return Separator2_; }

    // Window properties.
    const QByteArray &GHead() const { return GHead_; }
    int LfoSour() const { return LfoSour_; }
    int LfoDev() const { return LfoDev_; }

    // Colours the captions by the panel colour choice and brings the window to the front.
    void ShowMe();
    // Shows KD_Module::Global_Data when it is a good reply; any other changes nothing.
    void Display();
    // The window's message (the reply's head, values 0..49, F7); nothing before a reply
    // has been shown.
    void SendGlobal();
    // The value menu of ParL(index), its top-left corner at a screen point.
    void PopGLB(int index, const QPoint &screenPos);

    // Handlers.
    void ParRX_Action();
    void ParTx_Action();
    void ParLC_Action();
    void ParHT_ValueChanged();
    void ParH_ValueChanged(int index);
    bool ParL_MouseDown(int index);
    void Event_Activate();
    bool Event_KeyDown(const QString &key);

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    friend class SingleWindow<GLB>;
    GLB();
    void buildControls();
    void setFlagBox(QCheckBox *box, qint64 bit, bool setWhenTicked);

    std::array<QLabel *, 11> PPP_{};
    std::array<QLabel *, 18> ParL_{};
    std::array<QSlider *, 14> ParH_{};
    QCheckBox *ParRX_ = nullptr;
    QCheckBox *ParTx_ = nullptr;
    QCheckBox *ParLC_ = nullptr;
    QSlider *ParHT_ = nullptr;
    QLabel *ParCT_ = nullptr;
    QFrame *Separator1_ = nullptr;
    QFrame *Separator2_ = nullptr;

    QByteArray GHead_;
    int LfoSour_ = 0;
    int LfoDev_ = 0;
};

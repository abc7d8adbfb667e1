#pragma once
// The "MIDI Setup" window. Besides letting the user pick the ports, the global channel
// and the note velocity, its single instance carries the connection status and the four
// MIDI timers, shown or not: it is the MIDI layer's MidiSetupView. Created hidden on
// first use. In the macOS-like flavour closing destroys it and the next request makes a
// fresh one; in the Windows flavour closing only hides it until the program quits.

#include "core/SingleWindow.h"
#include "midi/MidiViews.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class QSlider;
class QTimer;
class MidiListClass;
class MSButton;
class MChannelClass;
class msCheckClass;

class MIDI_IO : public QDialog, public MidiSetupView {
    Q_OBJECT
public:
    // The one window (see SingleWindow): closing it retires it in the macOS-like flavour.
    static MIDI_IO *instance() { return SingleWindow<MIDI_IO>::instance(); }
    static bool exists() { return SingleWindow<MIDI_IO>::exists(); }

    // What TimerNote needs of the computer-keyboard note player.
    class NotePlayer {
    public:
        virtual ~NotePlayer() = default;
        virtual bool NOTE_KEY(int code) const = 0;
        virtual void PlayNoteOff(int code) = 0;
    };
    static void setNotePlayer(NotePlayer *p);
    // Whether the key with a virtual key code is held now (tests replace it).
    static std::function<bool(int)> &keyIsDown();

    // Controls, in creation order.
    QPushButton *Welcl() const { return Welcl_; }
    QPushButton *Gtt() const { return Gtt_; }
    QTimer *WinMidiTimer() const { return WinMidiTimer_; }
    QTimer *TimerNote() const { return TimerNote_; }
    QSlider *SliderVol() const { return SliderVol_; }
    QLabel *LabVol() const { return LabVol_; }
    MidiListClass *CB_KB() const { return CB_KB_; }
    MidiListClass *CB_IN() const { return CB_IN_; }
    MidiListClass *CB_OUT() const { return CB_OUT_; }
    QLabel *StatC() const { return StatC_; }
    MSButton *MSButton1() const { return MSButton1_; }
    MSButton *MSButton2() const { return MSButton2_; }
    QLabel *cbi_LB() const { return cbi_LB_; }
    QLabel *cbo_LB() const { return cbo_LB_; }
    QLabel *cbk_LB() const { return cbk_LB_; }
    MSButton *MSButton3() const { return MSButton3_; }
    MChannelClass *MChannel() const { return MChannel_; }
    QLabel *mSChanCap() const { return mSChanCap_; }
    QTimer *TimerConn() const { return TimerConn_; }
    QLabel *ChKbd_LB() const { return ChKbd_LB_; }
    msCheckClass *ChKbd() const { return ChKbd_; }
    QTimer *SearchForIF() const { return SearchForIF_; }

    // Handlers
    void Welcl_Action();
    void Gtt_Action();
    void WinMidiTimer_Action();
    void TimerNote_Action();
    void SliderVol_ValueChanged();
    void CB_KB_Action();
    void CB_IN_Action();
    void CB_OUT_Action();
    void StatC_Open();
    void MSButton1_Changed();
    void MSButton2_Changed();
    void MChannel_Changed(std::int64_t channel);
    void TimerConn_Action();
    void ChKbd_Clicked();
    void SearchForIF_Action();

    // Window events and methods
    void Event_Activate();
    void Event_Open();
    bool Event_CancelClose(bool appQuitting);
    void DisplayDevices();
    void SetMidiControlPort(int row);
    void SetOffLine() override;
    void SetOnLine(const QString &text) override;
    bool DeviceList_Changed();
    void SetViews(int page);

    // MidiSetupView
    void armInterfaceSearch() override;
    void startIdleTimer() override;
    void startNoteRelease() override;
    void controllerSwitchedOff() override;

    // The status line is offline: its text starts with "N", any case.
    bool isOffline() const;

protected:
    bool event(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    friend class SingleWindow<MIDI_IO>;
    MIDI_IO();
    void buildControls();
    void makeTimers();
    void setStatusLook(const QColor &colour, bool bold);

    QPushButton *Welcl_ = nullptr;
    QPushButton *Gtt_ = nullptr;
    QTimer *WinMidiTimer_ = nullptr;
    QTimer *TimerNote_ = nullptr;
    QSlider *SliderVol_ = nullptr;
    QLabel *LabVol_ = nullptr;
    MidiListClass *CB_KB_ = nullptr;
    MidiListClass *CB_IN_ = nullptr;
    MidiListClass *CB_OUT_ = nullptr;
    QLabel *StatC_ = nullptr;
    MSButton *MSButton1_ = nullptr;
    MSButton *MSButton2_ = nullptr;
    QLabel *cbi_LB_ = nullptr;
    QLabel *cbo_LB_ = nullptr;
    QLabel *cbk_LB_ = nullptr;
    MSButton *MSButton3_ = nullptr;
    MChannelClass *MChannel_ = nullptr;
    QLabel *mSChanCap_ = nullptr;
    QTimer *TimerConn_ = nullptr;
    QLabel *ChKbd_LB_ = nullptr;
    msCheckClass *ChKbd_ = nullptr;
    QTimer *SearchForIF_ = nullptr;
};

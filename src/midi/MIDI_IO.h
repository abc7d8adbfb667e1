#pragma once
// The "MIDI Setup" window. Besides letting the user pick the ports, the global channel
// and the note velocity, its single instance carries the connection status and the four
// MIDI timers, shown or not: it is the MIDI layer's MidiSetupView. Created hidden on
// first use. In the macOS-like flavour closing destroys it and the next request makes a
// fresh one; in the Windows flavour closing only hides it until the program quits.

#include "midi/MidiViews.h"

#include <QDialog>
#include <QPointer>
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
    static MIDI_IO *instance();
    static bool exists();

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
    QPushButton *Welcl = nullptr;
    QPushButton *Gtt = nullptr;
    QTimer *WinMidiTimer = nullptr;
    QTimer *TimerNote = nullptr;
    QSlider *SliderVol = nullptr;
    QLabel *LabVol = nullptr;
    MidiListClass *CB_KB = nullptr;
    MidiListClass *CB_IN = nullptr;
    MidiListClass *CB_OUT = nullptr;
    QLabel *StatC = nullptr;
    MSButton *MSButton1 = nullptr;
    MSButton *MSButton2 = nullptr;
    QLabel *cbi_LB = nullptr;
    QLabel *cbo_LB = nullptr;
    QLabel *cbk_LB = nullptr;
    MSButton *MSButton3 = nullptr;
    MChannelClass *MChannel = nullptr;
    QLabel *mSChanCap = nullptr;
    QTimer *TimerConn = nullptr;
    QLabel *ChKbd_LB = nullptr;
    msCheckClass *ChKbd = nullptr;
    QTimer *SearchForIF = nullptr;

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
    MIDI_IO();
    void setStatusLook(const QColor &colour, bool bold);
};

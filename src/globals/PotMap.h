#pragma once
// The "Pot Map" window: the current sound's four pots (MOD, OSC, FLT, EGR), each with its
// assigned MIDI controller (chosen from a list that opens under the panel's field), its
// source mode (three picture buttons: INT, EXT, BOTH) and its stored value. Every change
// goes out at once as an edit-buffer dump. Shown when made; closing destroys it.

#include "core/SingleWindow.h"

#include <QWidget>
#include <array>

class ButClass;
class PotMapClass;
class QComboBox;
class QLabel;

class PotMap : public QWidget {
    Q_OBJECT
public:
    // The one window; a new one is shown at once.
    static PotMap *instance();
    static bool exists() { return SingleWindow<PotMap>::exists(); }

    // Controls. Button sets by pot (0 MOD, 1 OSC, 2 FLT, 3 EGR) and mode index (0..2).
    PotMapClass *POTMAPC() const { return POTMAPC_; }
    ButClass *modeButton(int pot, int index) const;
    ButClass *Mod_B(int i) const { return modeButton(0, i); }
    ButClass *OSC_B(int i) const { return modeButton(1, i); }
    ButClass *FLT_B(int i) const { return modeButton(2, i); }
    ButClass *EGR_B(int i) const { return modeButton(3, i); }
    QComboBox *ComboBox1() const { return ComboBox1_; }
    QLabel *valueLabel(int pot) const;   // mOD_t, oSC_T, fLt_T, eGR_T
    QLabel *StaticText1() const { return StaticText1_; }

    // The pot whose list was opened last, and each pot's mode as last shown or clicked.
    int ComX() const { return ComX_; }
    int mode(int pot) const;

    // Reads the nine pot assignment bytes into the window and brings it to the front.
    void ShowMe();
    void PopUpList(int pot, int left, int top);
    void POTMAPC_ShowMenu(int pot);
    void ComboBox1_Change(int row);
    void ComboBox1_LostFocus();
    void ModeButton_Click(int pot, int index);
    void Event_Activate();

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    friend class SingleWindow<PotMap>;
    PotMap();
    void buildControls();
    void lightRows(std::int64_t modes);

    PotMapClass *POTMAPC_ = nullptr;
    std::array<std::array<ButClass *, 3>, 4> buttons_{};
    QComboBox *ComboBox1_ = nullptr;
    std::array<QLabel *, 4> values_{};
    QLabel *StaticText1_ = nullptr;

    int ComX_ = 0;
    std::array<int, 4> modes_{};   // Mod_V, Osc_V, flt_v, Egr_v
};

/*
 * Defines the shared state that GlobalState.h declares. Beside it, each namespace has a reset that
 * writes back the values the definitions start with, so after a reset the state looks as it did at
 * start. A variable added here without a line in its namespace's reset keeps its value across
 * resets.
 */
#include "core/GlobalState.h"


namespace A_____A {
CheckedArray<float, 801> MParV;
CheckedArray<std::int64_t, 24> PresetName;
QString KD_Name;
std::int64_t Cur_PRG = 0;
QString CurrentPrgName;
CheckedArray<float, 901> SlidMax;
CheckedArray<float, 901> SlidMin;
std::int64_t BITRES = 0;
CheckedArray<QString, 128> CatLabel;
std::int64_t Cur_Cat = 0;
bool EDIT_B_ON = false;
bool EDIT_KD_ON = false;
bool GONOT = false;
bool S_H_on = false;
bool BlockPar = false;
std::int64_t OKselect = 0;
bool Transmit_ON = false;
bool Receive_ON = false;
std::int64_t Receive_TYPE = 0;
std::int64_t Update_ON = 0;
QByteArray SYSEXSTR;
std::int64_t TimeIntRP = 0;
std::int64_t TimeIntTP = 0;
QByteArray QHEAD;
std::int64_t Dev_ID = 0;
std::int64_t KDModel = 0;
std::int64_t KdColor = 0;
std::int64_t TopKidsCount = 0;
std::int64_t Win_GENE = 0;
QByteArray tiroMstr;
std::int64_t MDinVal = 0;
std::int64_t MDoutVal = 0;
std::int64_t MDkbdVal = 0;
QString CubasePatchFileName;
QString CakePatchFileName;
CheckedArray<QString, 101> sss;

// Each value returns to its starting value: zero, false, or empty.
void reset()
{
    MParV.fill(0.0f);
    PresetName.fill(0);
    KD_Name.clear();
    Cur_PRG = 0;
    CurrentPrgName.clear();
    SlidMax.fill(0.0f);
    SlidMin.fill(0.0f);
    BITRES = 0;
    // Empties all 128 category labels; the array keeps its fixed size.
    CatLabel.fill(QString());
    Cur_Cat = 0;
    // Chained assignment sets all five flags to false at once.
    EDIT_B_ON = EDIT_KD_ON = GONOT = S_H_on = BlockPar = false;
    OKselect = 0;
    Transmit_ON = Receive_ON = false;
    Receive_TYPE = 0;
    Update_ON = 0;
    SYSEXSTR.clear();
    TimeIntRP = TimeIntTP = 0;
    QHEAD.clear();
    Dev_ID = KDModel = KdColor = 0;
    TopKidsCount = 0;
    Win_GENE = 0;
    tiroMstr.clear();
    MDinVal = MDoutVal = MDkbdVal = 0;
    CubasePatchFileName.clear();
    CakePatchFileName.clear();
    // The 101 strings are emptied, not removed; the size of a CheckedArray never changes.
    sss.fill(QString());
}
} // namespace A_____A

namespace Vost_Edit_Module {
CheckedArray<bool, 101> UpdKn;
std::int64_t CCtmr = 0;
void reset()
{
    // All 101 entries go back to false.
    UpdKn.fill(false);
    CCtmr = 0;
}
}

namespace Midi_KD_Module {
QByteArray midimex;
void reset() { midimex.clear(); }
}

namespace File_Module {
std::int64_t CategoryType = 0;
void reset() { CategoryType = 0; }
}

namespace Migration_Module {
bool QUITED = false;
void reset() { QUITED = false; }
}

namespace ZZZZA {
bool MacX = false;
std::int64_t COPY_COUNT = 0;
std::int64_t CurrentOS = 0;
void reset()
{
    MacX = false;
    COPY_COUNT = 0;
    CurrentOS = 0;
}
}

namespace Key_Piano_Module {
std::int64_t Midi_CH = 0;
std::int64_t MidiVolume = 0;
std::int64_t octave = 0;
CheckedArray<QString, 141> KeyListCol;
QString StatusStr;
void reset()
{
    Midi_CH = MidiVolume = octave = 0;
    KeyListCol.fill(QString());
    StatusStr.clear();
}
}

namespace Vost_Lib_Module {
QString LibraryFileName;
void reset() { LibraryFileName.clear(); }
}

namespace KD_Module {
std::int64_t mSH_Cont = 0;
CheckedArray<std::int64_t, 11> TransPar;
// Resets just the two KD_Module values defined in this file.
void resetCoreState()
{
    mSH_Cont = 0;
    TransPar.fill(0);
}
}

namespace NewRejModule {
// The one definition here with no reset: it is const and never changes.
const QString SYNTH_NAME = QStringLiteral("Vost Kestle Dorran");
}

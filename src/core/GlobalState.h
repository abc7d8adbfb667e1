#pragma once
// The program's shared state: the properties every window and module reads and writes
// directly by name. Bounds are fixed for the whole run; every array access is checked.
// Each namespace's reset() puts it back to its initial value (core/Join.cpp registers them).

#include "core/CheckedArray.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace A_____A {
// The sound being edited (the user bank, the genetics results and the clipboard are
// preset records: protocol/PresetState.h)
extern CheckedArray<float, 801> MParV;
extern CheckedArray<std::int64_t, 24> PresetName;
extern QString KD_Name;
extern std::int64_t Cur_PRG;
extern QString CurrentPrgName;

// Value ranges and display resolution
extern CheckedArray<float, 901> SlidMax;
extern CheckedArray<float, 901> SlidMin;
extern std::int64_t BITRES;

// Library categories
extern CheckedArray<QString, 128> CatLabel;
extern std::int64_t Cur_Cat;

// Editor, window and guard flags
extern bool EDIT_B_ON;
extern bool EDIT_KD_ON;
extern bool GONOT;
extern bool S_H_on;
// Drawn value controls paint nothing while it is set.
extern bool BlockPar;
extern std::int64_t OKselect;

// Transfer state
extern bool Transmit_ON;
extern bool Receive_ON;
extern std::int64_t Receive_TYPE;
extern std::int64_t Update_ON;
extern QByteArray SYSEXSTR;
extern std::int64_t TimeIntRP;
extern std::int64_t TimeIntTP;

// Protocol, edition and display choices
extern QByteArray QHEAD;
extern std::int64_t Dev_ID;
extern std::int64_t KDModel;
extern std::int64_t KdColor;

// Genetics and morpher results
extern std::int64_t TopKidsCount;
extern std::int64_t Win_GENE;
extern QByteArray tiroMstr;

// Values kept for the settings file and export paths
extern std::int64_t MDinVal;
extern std::int64_t MDoutVal;
extern std::int64_t MDkbdVal;
extern QString CubasePatchFileName;
extern QString CakePatchFileName;
extern CheckedArray<QString, 101> sss;

void reset();
} // namespace A_____A

namespace Vost_Edit_Module {
extern CheckedArray<bool, 101> UpdKn;
extern std::int64_t CCtmr;
void reset();
}

namespace Midi_KD_Module {
// Incoming SysEx bytes collected until the message is complete.
extern QByteArray midimex;
void reset();
}

namespace File_Module {
extern std::int64_t CategoryType;
void reset();
}

namespace Migration_Module {
extern bool QUITED;
void reset();
}

namespace ZZZZA {
extern bool MacX;
extern std::int64_t COPY_COUNT;
extern std::int64_t CurrentOS;
void reset();
}

namespace Key_Piano_Module {
extern std::int64_t Midi_CH;      // 0-based channel added to every channel status byte
extern std::int64_t MidiVolume;   // velocity of played notes
extern std::int64_t octave;       // base note of the computer keyboard
extern CheckedArray<QString, 141> KeyListCol;
extern QString StatusStr;        // status of the last note played from the computer keyboard
void reset();
}

namespace Vost_Lib_Module {
extern QString LibraryFileName;
void reset();
}

namespace KD_Module {
extern std::int64_t mSH_Cont;     // the morpher's chosen controller row
extern CheckedArray<std::int64_t, 11> TransPar;  // opacity chosen per window, percent; 0 = none chosen
void resetCoreState();
}

namespace NewRejModule {
extern const QString SYNTH_NAME;
}

/*
 * Registers each core namespace's reset with KD_Reset under that namespace's name, so one
 * program-wide reset reaches the shared state.
 */
#include "core/Join.h"

#include "core/GlobalState.h"
#include "core/Reset.h"
#include "core/Settings.h"

void joinCore()
{
    KD_Reset::add(QStringLiteral("A_____A"), [] { A_____A::reset(); });
    KD_Reset::add(QStringLiteral("Vost_Edit_Module"), [] { Vost_Edit_Module::reset(); });
    KD_Reset::add(QStringLiteral("Midi_KD_Module"), [] { Midi_KD_Module::reset(); });
    KD_Reset::add(QStringLiteral("File_Module"), [] { File_Module::reset(); });
    KD_Reset::add(QStringLiteral("Migration_Module"), [] { Migration_Module::reset(); });
    KD_Reset::add(QStringLiteral("ZZZZA"), [] { ZZZZA::reset(); });
    KD_Reset::add(QStringLiteral("Key_Piano_Module"), [] { Key_Piano_Module::reset(); });
    KD_Reset::add(QStringLiteral("Vost_Lib_Module"), [] { Vost_Lib_Module::reset(); });
    // KD_Module registers resetCoreState, which clears the morpher row and the per-window
    // opacities.
    KD_Reset::add(QStringLiteral("KD_Module"), [] { KD_Module::resetCoreState(); });
    KD_Reset::add(QStringLiteral("Additions_Module"), [] { Additions_Module::reset(); });
}

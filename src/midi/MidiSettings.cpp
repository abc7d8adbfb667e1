#include "core/Settings.h"

#include "midi/Midi_Module_State.h"

#include <QStringList>

// The MIDI settings file "brskdv.ini": the chosen ports and the MIDI flags.
namespace Additions_Module {
bool ReadWriteMidi(const QString &mode)
{
    using namespace Midi_Module;
    if (mode == QLatin1String("R")) {
        settingsUnread().clear();
        QString l[51];
        if (!Read_TextFile(MidiSettingsChannel, l, 51))
            return true;
        MIDI_IN_NUMBER = lineToInteger(l[0]);
        MIDI_OUT_NUMBER = lineToInteger(l[1]);
        MIDI_KBD_NUMBER = lineToInteger(l[2]);
        MIDI_IN_STRING = l[3];
        MIDI_KBD_STRING = l[4];
        MIDI_OUT_STRING = l[5];
        if (isOnLine(l[6]))
            MI_ClockOn = true;
        MI_Update = !isOffLine(l[7]);
        for (int i = 2; i < SettingsFlagCount; ++i)
            *settingsFlag(i) = isOnLine(l[6 + i]);
        return true;
    }
    if (mode == QLatin1String("W")) {
        // Before the file is read the run holds none of its settings: it stays as it is.
        if (settingsUnread().isMarked())
            return true;
        QStringList l;
        l << QString::number(MIDI_IN_NUMBER) << QString::number(MIDI_OUT_NUMBER) << QString::number(MIDI_KBD_NUMBER)
          << MIDI_IN_STRING << MIDI_KBD_STRING << MIDI_OUT_STRING;
        for (int i = 0; i < SettingsFlagCount; ++i)
            l << flagLine(*settingsFlag(i));
        return Write_TextFile(MidiSettingsChannel, l);
    }
    return true;
}
} // namespace Additions_Module

#pragma once
// Parameter names and value texts, exactly as the instrument labels them (trailing spaces
// and odd spellings included). The lists are dense from index 0 and give the empty text
// past either end, so a value menu is built by asking 0, 1, 2, ... up to the first empty
// text.

#include <QString>
#include <cstdint>
#include <functional>

namespace LabelModule {
// The parameter's display name; empty for an id without one.
QString Preset_Lab(std::int64_t id);

// The text of a parameter value. Knob values are given in the form the user sees
// (65535 minus the stored value), every other value as stored. An id without a value
// text plays the alert sound once (through the dialog seam) and gives the empty text.
QString Get_Label(std::int64_t id, std::int64_t value);

QString Lab_ArpClockDiv(std::int64_t index);
QString Lab_GlobLFODiv(std::int64_t index);
QString Lab_ArpClockSrc(std::int64_t index);
QString Lab_GlobLFOSrc(std::int64_t index);
QString Lab_ArpOctave(std::int64_t index);
QString Lab_ArpPattern(std::int64_t index);
QString Lab_ArpMode(std::int64_t index);
QString Lab_OffOn(std::int64_t index);
QString Lab_OnOffRst(std::int64_t index);
QString Lab_OffOnAuto(std::int64_t index);
QString Lab_GlideON(std::int64_t index);
QString Lab_Mod5(std::int64_t index);
QString Lab_Mod6(std::int64_t index);
QString Lab_ModSrc(std::int64_t index);
QString Lab_ModDest(std::int64_t index);
QString Lab_Mod2Dest(std::int64_t index);
QString Lab_OscOct(std::int64_t index);
QString Lab_OctaveUpDn(std::int64_t index);
QString Lab_PitchUp(std::int64_t index);
QString Lab_PitchDn(std::int64_t index);
QString Lab_KbdPrior(std::int64_t index);

// Formatted rather than looked up, so every index has a text.
QString Lab_TuneScale(std::int64_t index); // 32 is "GLOBAL", others their decimal text
QString Lab_ArpRate(std::int64_t index);   // 21 + 0.1 x index BPM, e.g. "21.5 BPM", "320 BPM"
} // namespace LabelModule

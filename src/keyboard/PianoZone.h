#pragma once
// The on-screen piano's hit test. Keys are counted from F: octave x / 124, then
// 0 F, 1 F#, 2 G, 3 G#, 4 A, 5 A#, 6 B, 7 C, 8 C#, 9 D, 10 D#, 11 E. Black keys reach down
// to row 62; a shared border pixel belongs to the earlier white key.

namespace PianoKeys {

inline constexpr int OctaveWidth = 124;
inline constexpr int BlackBottom = 62;   // last row of the black keys
inline constexpr int MaxX = 676;

struct Zone {
    int key = -1;   // octave * 12 + semitone, -1 outside 0..MaxX
    int CurX = 0;   // x origin of the pressed picture
    int CurK = 0;   // picture index 0..12 (12: the closing C)
};

Zone PianoZone(int x, int y);

// x origin within an octave of each picture index 0..11, and of the closing C (12).
inline constexpr int PictureOrigin[13] = {0, 10, 19, 30, 36, 50, 54, 72, 82, 91, 103, 107, 71};
inline constexpr bool IsBlack[12] = {false, true, false, true, false, true, false, false, true, false, true, false};

} // namespace PianoKeys

/*
 * Maps a point on the piano picture to a MIDI key. x is split into an octave and an offset within
 * the octave. Near the top, the offset is tested against the black-key ranges first, and otherwise
 * against the white-key ranges. The matching range gives the semitone, the pressed picture's index
 * and its x origin.
 */
#include "keyboard/PianoZone.h"

#include <iterator>

namespace PianoKeys {
namespace {
struct Range {
    int lo, hi, semitone, origin;
};
// Ranges include both ends, so an offset on a shared boundary, such as 18 in the first two white
// ranges, goes to the earlier range.
constexpr Range Black[] = {{10, 20, 1, 10}, {30, 40, 3, 30}, {50, 60, 5, 50}, {82, 92, 8, 82}, {102, 112, 10, 103}};
constexpr Range White[] = {{0, 18, 0, 0},    {18, 36, 2, 19},  {36, 54, 4, 36},   {54, 72, 6, 54},
                           {71, 89, 7, 72},  {89, 107, 9, 91}, {107, 125, 11, 107}};

const Range *find(const Range *begin, const Range *end, int d)
{
    for (const Range *r = begin; r != end; ++r)
        if (d >= r->lo && d <= r->hi)
            return r;
    return nullptr;
}
} // namespace

Zone PianoZone(int x, int y)
{
    Zone z;
    if (x < 0 || x > MaxX)
        return z;
    const int octave = x / OctaveWidth;
    const int d = x - OctaveWidth * octave;
    // Below BlackBottom only white keys are tested, and offsets in the gaps between black keys
    // fall through to white.
    const Range *r = y <= BlackBottom ? find(std::begin(Black), std::end(Black), d) : nullptr;
    if (!r)
        r = find(std::begin(White), std::end(White), d);
    int origin = r->origin;
    z.CurK = r->semitone;
    // From octave 3 up, semitones 7 and above use picture 12 drawn at origin 71.
    if (octave >= 3 && r->semitone >= 7) {
        z.CurK = 12;
        origin = 71;
    }
    z.CurX = origin + OctaveWidth * octave;
    // For example, octave 2 and semitone 4 give key 28.
    z.key = octave * 12 + r->semitone;
    return z;
}
} // namespace PianoKeys

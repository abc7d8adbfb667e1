#pragma once
// The arithmetic of the value control (Parameter): its kinds, the slider's scale, the drag
// rule and the thumb's place. Degenerate settings give a scale of 0, never a division by it.

#include <cstdint>

namespace ValueMath {
// Kinds that step with the arrow keys and are repainted after a step.
bool steps(std::int64_t kind);
// The two vertical sliders.
bool slider(std::int64_t kind);

// Value units per pixel of thumb travel; 0 when the track is not taller than the thumb.
float range(std::int64_t min, std::int64_t max, std::int64_t controlHeight, std::int64_t thumbHeight);
// The value for a drag at y, within min..max.
std::int64_t dragValue(std::int64_t y, std::int64_t min, std::int64_t max, float range);
// The thumb's top edge for a value; 0 when the scale is 0.
std::int64_t thumbTop(std::int64_t max, std::int64_t value, float range);
} // namespace ValueMath

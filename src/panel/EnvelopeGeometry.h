#pragma once
// The geometry of an envelope graph, without pictures (EnvelopSM draws it): its place on
// the panel, the eleven points of its shape and the hit test of its handles. Point 0
// starts the attack on the baseline, 1 is the peak, 2 the end of the decay, 3 the end of
// the sustain plateau, 4 the end of the release; 5 to 10 always lie on 4.

#include <array>
#include <cstdint>

namespace KdPanel {

class EnvelopeGeometry {
public:
    static constexpr std::int64_t FullScale = 65355;   // scale and peak level
    static constexpr std::int64_t TimeFull = 65535;    // time inversion
    static constexpr std::int64_t PlateauTime = 20000;
    static constexpr int Margin = 3;
    static constexpr int HitRadius = 6;

    std::array<std::int64_t, 13> ValueX{};
    std::array<std::int64_t, 13> ValueY{};
    float Scale = 0;
    std::int64_t NumberOfLines = 0;
    std::array<std::int64_t, 13> XX{};
    std::array<std::int64_t, 13> YY{};
    std::int64_t top = 0, left = 0, Width = 0, Height = 0;
    std::array<bool, 11> box{};

    // Geometry from design values (left, top, height, width) and the panel scale; the
    // points keep their positions.
    void place(std::int64_t l, std::int64_t t, std::int64_t h, std::int64_t w, float s);
    // Indices outside 0..12 are ignored.
    void SetValueX(std::int64_t i, std::int64_t v);
    void SetValueY(std::int64_t i, std::int64_t v);
    // The four points from the stored attack, decay, sustain and release values.
    void setPoints(std::int64_t a, std::int64_t d, std::int64_t s, std::int64_t r);
    // Index of the highest point within 6 pixels on both axes, or -1.
    std::int64_t FindPoint(std::int64_t x, std::int64_t y) const;
};

} // namespace KdPanel

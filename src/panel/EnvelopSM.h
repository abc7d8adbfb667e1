#pragma once
// The drawn envelope graph: the points of its EnvelopeGeometry painted as four segments
// over its background, into a picture of its own that the panel copies into its back
// buffer.

#include "panel/EnvelopeGeometry.h"

#include <QImage>

class EnvelopSM : public KdPanel::EnvelopeGeometry {
public:
    static constexpr QRgb FillColor = 0xFF6F580B;
    static constexpr QRgb LineColor = 0xFFDB9D0F;
    static constexpr QRgb PlainBack = 0xFF0A0D10;   // when the background picture is missing

    QImage Pic;
    QImage Back;

    // Places the graph (design left, top, height, width and the panel scale), makes its
    // background and a new picture. The points keep their positions.
    void Initialize(std::int64_t l, std::int64_t t, std::int64_t h, std::int64_t w, float s);
    // Sets the four points from the stored values and redraws the picture; the values
    // are remembered so the graph can be drawn again after the panel is rescaled.
    void SetEnvelope(std::int64_t a, std::int64_t d, std::int64_t s, std::int64_t r);
    void PaintMe();

    bool hasValues() const { return hasValues_; }
    void redrawRemembered();

private:
    bool hasValues_ = false;
    std::int64_t last_[4] = {0, 0, 0, 0};
};

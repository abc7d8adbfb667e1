#pragma once
// Where the panel gets its pictures: the Resources accessors in the program, solid
// colours in tests. Every picture comes back opaque-converted to premultiplied ARGB, or
// null when it cannot be had.

#include <QImage>
#include <QString>

namespace KdPanel {
class PictureSource {
public:
    virtual ~PictureSource() = default;
    virtual QImage picture(const QString &fileName) = 0;
};
// The source in use: the Resources folder unless a test has set another.
PictureSource &pictureSource();
// Replaces the source (null: back to the Resources folder). The caller keeps ownership.
void setPictureSource(PictureSource *source);
// The named picture from the current source, premultiplied; null when missing.
QImage loadPicture(const QString &fileName);
// A picture resampled smoothly to exactly w x h; null at a size below 1 pixel.
QImage scaledPicture(const QImage &source, std::int64_t w, std::int64_t h);
// A new picture of w x h, filled, at 72 dpi so that a point is a pixel.
QImage newPicture(std::int64_t w, std::int64_t h, QRgb fill);
}

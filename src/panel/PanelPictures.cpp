/*
 * Loads the panel's pictures from a replaceable source, by default the application's resources,
 * and hands every picture back in premultiplied ARGB32 so that all of them share one format when
 * drawn into the buffer. Scaling and blank pictures refuse sizes outside 1..32767 with a null
 * image.
 */
#include "panel/PanelPictures.h"

#include "core/Pictures.h"

#include <QPixmap>

namespace KdPanel {
namespace {
class ResourcesSource : public PictureSource {
public:
    QImage picture(const QString &fileName) override { return KD_Pictures::picture(fileName).toImage(); }
};
PictureSource *&current()
{
    static PictureSource *p = nullptr;
    return p;
}
}

PictureSource &pictureSource()
{
    static ResourcesSource resources;
    // A source set by setPictureSource is used until null is set again; only the pointer is kept,
    // so the caller keeps the source alive.
    return current() ? *current() : resources;
}

void setPictureSource(PictureSource *source) { current() = source; }

QImage loadPicture(const QString &fileName)
{
    const QImage img = pictureSource().picture(fileName);
    if (img.isNull())
        return {};
    return img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage scaledPicture(const QImage &source, std::int64_t w, std::int64_t h)
{
    if (source.isNull() || w < 1 || h < 1 || w > 32767 || h > 32767)
        return {};
    QImage out = source.scaled(int(w), int(h), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (out.format() != QImage::Format_ARGB32_Premultiplied)
        out = out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return out;
}

QImage newPicture(std::int64_t w, std::int64_t h, QRgb fill)
{
    if (w < 1 || h < 1 || w > 32767 || h > 32767)
        return {};
    QImage img(int(w), int(h), QImage::Format_ARGB32_Premultiplied);
    // 2835 dots per metre is 72 dpi, which makes point sizes equal pixel sizes when drawing into
    // the buffer.
    img.setDotsPerMeterX(2835);
    img.setDotsPerMeterY(2835);
    img.fill(fill);
    return img;
}
}

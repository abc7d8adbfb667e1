#pragma once
// Solid-colour pictures for the panel: each file its own colour, knob frame k coloured
// from k, so that pixel checks at the centre of anything drawn hold at every scale.

#include "panel/KD_PanelCore.h"
#include "panel/PanelPictures.h"
#include "support/KdTestEnv.h"

#include <QHash>
#include <QPainter>
#include <QSet>
#include <vector>

class SolidPictures : public KdPanel::PictureSource {
public:
    static QRgb colorOf(const QString &file)
    {
        static const QHash<QString, QRgb> colours{
            {"LCDPic.bmp", qRgb(200, 220, 180)},    {"KdBackN.bmp", qRgb(30, 40, 50)},
            {"KdBackSmall.bmp", qRgb(50, 30, 40)},  {"SqLedBlue.bmp", qRgb(0, 0, 250)},
            {"SqLedOrange.bmp", qRgb(250, 130, 0)}, {"SqLedOff.bmp", qRgb(60, 60, 60)},
            {"LightButOff.bmp", qRgb(90, 90, 90)},  {"LightButBlue.bmp", qRgb(20, 120, 250)},
            {"LightButYe.bmp", qRgb(250, 230, 20)}, {"LightButRed.bmp", qRgb(240, 10, 10)},
            {"EnvBkNew.png", qRgb(5, 25, 5)},
        };
        return colours.value(file, qRgb(255, 0, 255));
    }
    // Frame k of a film: red = 2k, the scheme in green and blue.
    static QRgb frameColor(bool blue, int k) { return blue ? qRgb(2 * k, 10, 200) : qRgb(2 * k, 200, 10); }

    QImage picture(const QString &file) override
    {
        if (missing.contains(file))
            return {};
        if (file == "bKnobFilm.bmp" || file == "yKnobFilm.bmp") {
            QImage film(6912, 54, QImage::Format_RGB32);
            QPainter p(&film);
            for (int k = 0; k < 128; ++k)
                p.fillRect(54 * k, 0, 54, 54, QColor::fromRgb(frameColor(file.startsWith('b'), k)));
            return film;
        }
        QSize size(9, 8);
        if (file == "knobMask.bmp") {
            QImage mask(54, 54, QImage::Format_RGB32);
            mask.fill(Qt::black);   // shown everywhere
            return mask;
        }
        if (file.startsWith("LightBut")) size = QSize(32, 32);
        if (file == "LCDPic.bmp") size = QSize(200, 40);
        if (file == "KdBackN.bmp") size = QSize(1016, 636);
        if (file == "KdBackSmall.bmp") size = QSize(600, 310);
        if (file == "EnvBkNew.png") size = QSize(400, 116);
        QImage img(size, QImage::Format_RGB32);
        img.fill(colorOf(file));
        return img;
    }
    QSet<QString> missing;
};

// A panel without a window that records every invalidated rectangle.
class RecordingPanel : public KD_PanelCore {
public:
    RecordingPanel(bool small, std::int64_t w, std::int64_t h) : KD_PanelCore(small, 10, w, h)
    {
        invalidationSink = [this](const QRect &r) { rects.push_back(r); };
    }
    std::vector<QRect> rects;
    QRgb at(std::int64_t x, std::int64_t y) const { return BUFF.pixel(int(x), int(y)) | 0xFF000000; }
};

class PanelFixture : public KdTestEnv {
protected:
    void SetUp() override
    {
        KdTestEnv::SetUp();
        KdPanel::setPictureSource(&pictures);
    }
    void TearDown() override
    {
        KdPanel::setPictureSource(nullptr);
        KdTestEnv::TearDown();
    }
    SolidPictures pictures;
};

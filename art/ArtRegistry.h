#pragma once
// The build-time generator of the program's own pictures and data files. Each drawing
// file registers what it makes with KD_ART_PICTURE or KD_ART_FILE; the generator writes
// every registered item under its exact file name into the Resources folder.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>
#include <vector>

namespace KdArt {
struct Item {
    QString fileName;
    std::function<QImage()> picture;     // set for pictures (.bmp or .png)
    std::function<QByteArray()> bytes;   // set for data files
};
std::vector<Item> &registry();
struct Registrar {
    Registrar(const QString &name, std::function<QImage()> p) { registry().push_back({name, std::move(p), {}}); }
    Registrar(const QString &name, std::function<QByteArray()> b) { registry().push_back({name, {}, std::move(b)}); }
};
} // namespace KdArt

#define KD_ART_CAT2(a, b) a##b
#define KD_ART_CAT(a, b) KD_ART_CAT2(a, b)
// KD_ART_PICTURE("name.bmp") { ... return image; }
#define KD_ART_PICTURE(file) \
    static QImage KD_ART_CAT(kdArtDraw_, __LINE__)(); \
    static KdArt::Registrar KD_ART_CAT(kdArtReg_, __LINE__)(QStringLiteral(file), std::function<QImage()>(&KD_ART_CAT(kdArtDraw_, __LINE__))); \
    static QImage KD_ART_CAT(kdArtDraw_, __LINE__)()
// KD_ART_FILE("name.dat") { ... return bytes; }
#define KD_ART_FILE(file) \
    static QByteArray KD_ART_CAT(kdArtMake_, __LINE__)(); \
    static KdArt::Registrar KD_ART_CAT(kdArtReg_, __LINE__)(QStringLiteral(file), std::function<QByteArray()>(&KD_ART_CAT(kdArtMake_, __LINE__))); \
    static QByteArray KD_ART_CAT(kdArtMake_, __LINE__)()

/*
 * Checks and builds the bank byte layouts. Each parser slices fixed 169-byte images out of its
 * input and tests that no byte has its top bit set, then returns either the images or a fault with
 * its message. parseBankFile finds the marker and hands only the image part to parseImages.
 * parseWorkingBank keeps the good slots instead of refusing the whole bank. The serializers pad or
 * cut each image to 169 bytes before taking its name.
 */
#include "library/BankFormat.h"

#include "protocol/Vost_Prog.h"

#include <algorithm>

namespace KD_Image {
bool isSevenBit(const QByteArray &bytes)
{
    return std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return (static_cast<unsigned char>(c) & 0x80) == 0; });
}

bool isValid(const QByteArray &image) { return KD_Pack::isWholeImage(image); }
} // namespace KD_Image

namespace BankFormat {
namespace {
BankParse refused(Fault fault, const QString &error) { return BankParse{std::nullopt, fault, error}; }

QByteArray fitted(const QByteArray &image)
{
    // A 150-byte image becomes those 150 bytes plus 19 zeros, and a 200-byte image keeps its first
    // 169.
    if (image.size() == KD_Image::Size)
        return image;
    QByteArray out = image.left(KD_Image::Size);
    out.append(QByteArray(KD_Image::Size - out.size(), '\0'));
    return out;
}

QString damagedText(int count, int first)
{
    return count == 1 ? QStringLiteral("the preset in slot %1 has a byte above 0x7F").arg(first)
                      : QStringLiteral("%1 presets have a byte above 0x7F, the first in slot %2").arg(count).arg(first);
}
} // namespace

BankParse parseImages(const QByteArray &images)
{
    if (images.size() != KD_Image::BankImages)
        return refused(Fault::WrongLength,
                       QStringLiteral("the bank images are %1 bytes long, not %2").arg(images.size()).arg(KD_Image::BankImages));
    Images out;
    int damaged = 0, first = -1;
    for (int n = 0; n <= 99; ++n) {
        out[n] = images.mid(n * KD_Image::Size, KD_Image::Size);
        // The post-increment compares the count from before this slot, so first is set only at the
        // first damaged slot: with slots 4 and 9 damaged, damaged ends at 2 and first at 4.
        if (!KD_Image::isSevenBit(out[n]) && damaged++ == 0)
            first = n;
    }
    if (damaged > 0)
        return refused(Fault::DamagedImages, damagedText(damaged, first));
    return BankParse{out, Fault::None, QString()};
}

BankParse parseBankFile(const QByteArray &file)
{
    const qsizetype at = file.indexOf(Marker);
    if (at < 0)
        return refused(Fault::NoMarker, QStringLiteral("no bank marker \"KDPresetBnk>\""));
    // Everything after the marker must be exactly the body, yet only its first 16900 bytes, the
    // images, are parsed.
    const qsizetype bodySize = file.size() - (at + Marker.size());
    if (bodySize != KD_Image::BankBody)
        return refused(Fault::WrongLength,
                       QStringLiteral("the bank after the marker is %1 bytes long, not %2").arg(bodySize).arg(KD_Image::BankBody));
    return parseImages(file.mid(at + Marker.size(), KD_Image::BankImages));
}

QByteArray serializeBody(const Images &images)
{
    QByteArray body, names;
    body.reserve(KD_Image::BankBody);
    names.reserve(100 * 13);
    for (const QByteArray &image : images) {
        Vost_Prog written;
        // Going through a Vost_Prog makes the appended name match the bytes actually written.
        written.Data = fitted(image);
        body += written.Data;
        names += written.name().toLatin1();
    }
    return body + names;
}

QByteArray serializeBankFile(const Images &images) { return Marker + serializeBody(images); }

WorkingBankParse parseWorkingBank(const QByteArray &file)
{
    WorkingBankParse out;
    if (file.size() != KD_Image::BankBody) {
        out.error = QStringLiteral("the working bank is %1 bytes long, not %2").arg(file.size()).arg(KD_Image::BankBody);
        return out;
    }
    int damaged = 0, first = -1;
    for (int n = 0; n <= 99; ++n) {
        const QByteArray image = file.mid(n * KD_Image::Size, KD_Image::Size);
        // A damaged slot stays empty while the remaining slots are still read.
        if (KD_Image::isSevenBit(image))
            out.presets[n] = image;
        else if (damaged++ == 0)
            first = n;
    }
    if (damaged > 0)
        out.error = damagedText(damaged, first);
    return out;
}

QByteArray factoryImages(int kind, const QByteArray &resource)
{
    switch (kind) {
    case 0:
    case 1:
        // A resource shorter than 16900 bytes yields fewer bytes, and parseImages then refuses
        // them for length.
        return resource.left(KD_Image::BankImages);
    case 3: {
        const qsizetype at = resource.indexOf(Marker);
        if (at < 0)
            return QByteArray();
        return resource.mid(at + Marker.size(), KD_Image::BankImages);
    }
    default:
        return QByteArray();
    }
}
} // namespace BankFormat

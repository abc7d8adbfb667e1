/*
 * Converts between library file bytes and preset images. parseLibraryFile finds a marker, checks
 * that the body is either a whole bank or whole records, and splits it into entries. record and
 * serializeLibraryFile both build their records through appendRecord, so a written record always
 * has the layout the parser reads back. No state is kept between calls.
 */
#include "library/LibraryFormat.h"

#include "protocol/PresetName.h"
#include "protocol/Vost_Prog.h"

namespace LibraryFormat {
namespace {
// Every refusal has no entries and a non-empty reason, which is how callers tell it apart from
// success.
LibraryParse refused(const QString &error) { return LibraryParse{std::nullopt, error}; }

// Builds the record from a Vost_Prog holding the fitted image, so the name and category bytes are
// taken from that image and not from the caller. The parts add up to 200 bytes: 169 + 8 + 13 + 9 +
// 1.
void appendRecord(QByteArray &out, const QByteArray &image)
{
    Vost_Prog written;
    written.Data = image;
    // For example, a 150-byte image gains 19 zero bytes, and a 180-byte image loses its last 11
    // bytes.
    if (written.Data.size() != KD_Image::Size) {
        written.Data.truncate(KD_Image::Size);
        written.Data.append(QByteArray(KD_Image::Size - written.Data.size(), '\0'));
    }
    out += written.Data;
    out += "ItemName";
    out += QRN_FileM_Module::NameStr(written.name().toLatin1(), 13);
    out += "nnnnnmmmm";
    out += static_cast<char>(written.GetCat());
}
} // namespace

LibraryParse parseLibraryFile(const QByteArray &file)
{
    // A library marker wins even when a bank marker comes earlier in the file. Anything before the
    // chosen marker is ignored.
    qsizetype at = file.indexOf(Marker);
    const bool libraryMarker = at >= 0;
    if (!libraryMarker)
        at = file.indexOf(BankFormat::Marker);
    if (at < 0)
        return refused(QStringLiteral("no library marker \"KDPresetLib>\" and no bank marker \"KDPresetBnk>\""));
    const qsizetype bodyStart = at + Marker.size();
    const qsizetype bodySize = file.size() - bodyStart;
    if (bodySize <= 0)
        return refused(QStringLiteral("nothing follows the marker"));
    // The whole-bank reading needs both the bank marker and a body of exactly the bank size. A
    // bank-marked file of any other size is read as records instead.
    const bool bankLayout = !libraryMarker && bodySize == KD_Image::BankBody;
    if (!bankLayout && bodySize % KD_Image::RecordSize != 0)
        return refused(QStringLiteral("the %1 bytes after the marker are not whole records of %2 bytes")
                           .arg(bodySize)
                           .arg(KD_Image::RecordSize));

    QList<Entry> entries;
    const char *body = file.constData() + bodyStart;
    if (bankLayout) {
        entries.reserve(100);
        for (int n = 0; n <= 99; ++n)
            entries.append(Entry{QByteArray(body + n * KD_Image::Size, KD_Image::Size), std::nullopt});
    } else {
        entries.reserve(bodySize / KD_Image::RecordSize);
        for (qsizetype off = 0; off < bodySize; off += KD_Image::RecordSize) {
            // The category is the last byte of each record, read unsigned. A byte of 5 files the
            // preset in category 5, while a byte of 40 gives no category. A 600-byte body gives
            // three entries.
            const int category = static_cast<unsigned char>(body[off + KD_Image::RecordSize - 1]);
            entries.append(Entry{QByteArray(body + off, KD_Image::Size),
                                 category < Categories ? std::optional<int>(category) : std::nullopt});
        }
    }
    return LibraryParse{std::move(entries), QString()};
}

// Reserving the record size up front lets the record be built without regrowing.
QByteArray record(const QByteArray &image)
{
    QByteArray r;
    r.reserve(KD_Image::RecordSize);
    appendRecord(r, image);
    return r;
}

// An empty list gives the marker alone, and parseLibraryFile refuses that as having nothing after
// the marker.
QByteArray serializeLibraryFile(const QList<QByteArray> &images)
{
    QByteArray content = Marker;
    content.reserve(Marker.size() + images.size() * KD_Image::RecordSize);
    for (const QByteArray &image : images)
        appendRecord(content, image);
    return content;
}
} // namespace LibraryFormat

// The bank, working-bank, factory and library formats as bytes: what each parser accepts,
// the reason it gives for what it refuses, and parse(serialize(x)) == x.
#include "library/BankFormat.h"
#include "library/LibraryFormat.h"
#include "library/LibraryFixtures.h"

#include <gtest/gtest.h>

namespace {
// Slot n gets the name "Slot nn", zero-padded to two digits, and category n % 32. Every image
// therefore differs, and slot 42's name can be found by its position.
BankFormat::Images recognisableImages()
{
    BankFormat::Images images;
    for (int n = 0; n <= 99; ++n)
        images[n] = fixtures::preset(QStringLiteral("Slot %1").arg(n, 2, 10, QLatin1Char('0')), n % 32, n % 64).Data;
    return images;
}

// 0x80 is the lowest byte above 0x7F, so it is the smallest change the image checks refuse.
QByteArray withHighByte(QByteArray bytes, qsizetype at)
{
    bytes[at] = char(0x80);
    return bytes;
}
} // namespace

// The file is the 12-byte marker "KDPresetBnk>", then 100 images of 169 bytes (16900), then 100
// names of 13 bytes (1300), 18200 bytes in all after the marker. Slot 42's name therefore starts
// at 12 + 16900 + 546 = 17458.
TEST(BankFormatTest, BankFileRoundTripsWithTheNamesAfterTheImages)
{
    const BankFormat::Images images = recognisableImages();
    const QByteArray file = BankFormat::serializeBankFile(images);
    ASSERT_EQ(file.size(), 12 + 18200);
    EXPECT_EQ(file.left(12), QByteArray("KDPresetBnk>"));
    EXPECT_EQ(file.mid(12 + 16900 + 13 * 42, 13), QByteArray("Slot 42      "));
    // serializeBody gives the same bytes without the marker.
    EXPECT_EQ(BankFormat::serializeBody(images), file.mid(12));

    const BankFormat::BankParse parsed = BankFormat::parseBankFile(file);
    ASSERT_TRUE(parsed.images) << parsed.error.toStdString();
    EXPECT_EQ(*parsed.images, images);
    EXPECT_EQ(parsed.fault, BankFormat::Fault::None);
    EXPECT_TRUE(parsed.error.isEmpty());

    // An image of another length is written as 169 bytes: cut, or padded with zeros.
    BankFormat::Images odd = images;
    // A 174-byte image is cut to its first 169 bytes, and a 100-byte image gets 69 zero bytes, so
    // each slot is written as 169 bytes.
    odd[0] = images[0] + "extra";
    odd[1] = images[1].left(100);
    const QByteArray body = BankFormat::serializeBody(odd);
    EXPECT_EQ(body.left(169), images[0]);
    EXPECT_EQ(body.mid(169, 169), images[1].left(100) + QByteArray(69, '\0'));
}

TEST(BankFormatTest, EachRefusalHasItsFaultAndReason)
{
    const QByteArray good = BankFormat::serializeBankFile(recognisableImages());
    using BankFormat::Fault;
    // The parser finds the first marker and needs exactly 18200 bytes after it, so a doubled
    // marker leaves 12 + 18200 = 18212 bytes and fails on length. Offset 12 + 169 × 7 + 3 is the
    // fourth byte of slot 7, and 12 + 169 × 99 + 168 is the last byte of slot 99. Damage is
    // counted across slots, and the first damaged slot is named.
    struct Case { const char *what; QByteArray file; Fault fault; QString error; } cases[] = {
        {"empty", QByteArray(), Fault::NoMarker, "no bank marker \"KDPresetBnk>\""},
        {"no marker", good.mid(12), Fault::NoMarker, "no bank marker \"KDPresetBnk>\""},
        {"marker only", good.left(12), Fault::WrongLength, "the bank after the marker is 0 bytes long, not 18200"},
        {"one byte short", good.chopped(1), Fault::WrongLength, "the bank after the marker is 18199 bytes long, not 18200"},
        {"marker twice", "KDPresetBnk>" + good, Fault::WrongLength,
         "the bank after the marker is 18212 bytes long, not 18200"},
        {"high byte in slot 7", withHighByte(good, 12 + 169 * 7 + 3), Fault::DamagedImages,
         "the preset in slot 7 has a byte above 0x7F"},
        {"high bytes in slots 3 and 99", withHighByte(withHighByte(good, 12 + 169 * 99 + 168), 12 + 169 * 3), Fault::DamagedImages,
         "2 presets have a byte above 0x7F, the first in slot 3"},
    };
    for (const Case &c : cases) {
        const BankFormat::BankParse parsed = BankFormat::parseBankFile(c.file);
        EXPECT_FALSE(parsed.images) << c.what;
        EXPECT_EQ(parsed.fault, c.fault) << c.what;
        EXPECT_EQ(parsed.error, c.error) << c.what;
    }
    // Accepted: bytes before the marker, and anything in the names (they are not read).
    EXPECT_TRUE(BankFormat::parseBankFile("lead-in" + good).images);
    // The last byte of the file lies in slot 99's name, which the parser does not check.
    EXPECT_TRUE(BankFormat::parseBankFile(withHighByte(good, good.size() - 1)).images);

    // parseImages takes the images alone and needs exactly 16900 bytes.
    EXPECT_EQ(BankFormat::parseImages(QByteArray(100, 'a')).error, "the bank images are 100 bytes long, not 16900");
}

TEST(BankFormatTest, WorkingBankKeepsEveryReadableSlot)
{
    const BankFormat::Images images = recognisableImages();
    // A working bank is the body alone: 18200 bytes with no marker.
    const QByteArray whole = BankFormat::serializeBody(images);

    const BankFormat::WorkingBankParse read = BankFormat::parseWorkingBank(whole);
    EXPECT_TRUE(read.error.isEmpty());
    for (int n = 0; n <= 99; ++n)
        EXPECT_EQ(read.presets[n], std::optional<QByteArray>(images[n])) << n;

    // Offset 169 × 40 is the first byte of slot 40. Only that slot is dropped, its neighbours
    // stay, and the error names it.
    const BankFormat::WorkingBankParse damaged = BankFormat::parseWorkingBank(withHighByte(whole, 169 * 40));
    EXPECT_EQ(damaged.error, "the preset in slot 40 has a byte above 0x7F");
    EXPECT_FALSE(damaged.presets[40]);
    EXPECT_EQ(damaged.presets[39], std::optional<QByteArray>(images[39]));
    EXPECT_EQ(damaged.presets[41], std::optional<QByteArray>(images[41]));

    // Lengths 0, 18199, 18201 and 18212 (the last a bank file with its marker) each give no slots,
    // since the length must be exactly 18200.
    for (const QByteArray &file : {QByteArray(), whole.chopped(1), whole + 'x', BankFormat::serializeBankFile(images)}) {
        const BankFormat::WorkingBankParse none = BankFormat::parseWorkingBank(file);
        EXPECT_EQ(none.error, QStringLiteral("the working bank is %1 bytes long, not 18200").arg(file.size()));
        EXPECT_TRUE(std::none_of(none.presets.begin(), none.presets.end(), [](const auto &p) { return p.has_value(); }))
            << file.size();
    }
}

// Kind 0 takes the first 16900 bytes, and kind 1 hands back even a 500-byte input unchanged. Kind
// 3 takes the 16900 bytes after the bank marker and gives nothing without one. Kind 2 gives
// nothing for these bytes.
TEST(BankFormatTest, FactoryImagesByKind)
{
    const QByteArray images = BankFormat::serializeBody(recognisableImages()).left(16900);
    EXPECT_EQ(BankFormat::factoryImages(0, images + "tail"), images);
    EXPECT_EQ(BankFormat::factoryImages(1, images.left(500)), images.left(500));
    EXPECT_EQ(BankFormat::factoryImages(3, "lead-in" + BankFormat::Marker + images + "names"), images);
    EXPECT_TRUE(BankFormat::factoryImages(3, images).isEmpty());
    EXPECT_TRUE(BankFormat::factoryImages(2, images).isEmpty());
    EXPECT_EQ(*BankFormat::parseImages(images).images, recognisableImages());
}

TEST(LibraryFormatTest, LibraryFileRoundTripsWithEachCategory)
{
    QList<QByteArray> images;
    QList<LibraryFormat::Entry> expected;
    for (int i = 0; i < 40; ++i) {
        images << fixtures::preset(QStringLiteral("Item %1").arg(i), i % 32, i).Data;
        // The expected category is the one given to the preset, i % 32, read back from the
        // record's last byte.
        expected << LibraryFormat::Entry{images.last(), i % 32};
    }
    const QByteArray file = LibraryFormat::serializeLibraryFile(images);
    ASSERT_EQ(file.size(), 12 + 40 * 200);
    EXPECT_EQ(file.left(12), QByteArray("KDPresetLib>"));
    const QByteArray record = file.mid(12 + 200 * 33, 200);
    EXPECT_EQ(record, LibraryFormat::record(images[33]));
    EXPECT_EQ(record.left(169), images[33]);
    // A record is 200 bytes: the 169-byte image, "ItemName", the 13-byte name, "nnnnnmmmm" and the
    // category byte. Item 33 has category 33 % 32 = 1, hence char(1) as byte 199.
    EXPECT_EQ(record.mid(169), "ItemName" + QByteArray("Item 33      ") + "nnnnnmmmm" + char(1));

    const LibraryFormat::LibraryParse parsed = LibraryFormat::parseLibraryFile(file);
    ASSERT_TRUE(parsed.entries) << parsed.error.toStdString();
    EXPECT_EQ(*parsed.entries, expected);
    EXPECT_TRUE(parsed.error.isEmpty());
}

TEST(LibraryFormatTest, EachRefusalHasItsReason)
{
    const QByteArray bank = BankFormat::serializeBankFile(recognisableImages());
    const QByteArray record = LibraryFormat::record(fixtures::preset("R", 2).Data);
    // With no marker, the error names both markers. A marker with nothing after it is refused, and
    // any other remainder must be a multiple of 200. 399 is 200 + 199, and a bank body one byte
    // short (18199 bytes) fails the same record test rather than a bank-length test.
    struct Case { const char *what; QByteArray file; QString error; } cases[] = {
        {"empty", QByteArray(), "no library marker \"KDPresetLib>\" and no bank marker \"KDPresetBnk>\""},
        {"records without a marker", record + record,
         "no library marker \"KDPresetLib>\" and no bank marker \"KDPresetBnk>\""},
        {"an empty library: the marker alone", LibraryFormat::serializeLibraryFile({}), "nothing follows the marker"},
        {"bank marker alone", BankFormat::Marker, "nothing follows the marker"},
        {"a record cut short", "KDPresetLib>" + record + record.left(199),
         "the 399 bytes after the marker are not whole records of 200 bytes"},
        {"a bank one byte short", bank.chopped(1), "the 18199 bytes after the marker are not whole records of 200 bytes"},
    };
    for (const Case &c : cases) {
        const LibraryFormat::LibraryParse parsed = LibraryFormat::parseLibraryFile(c.file);
        EXPECT_FALSE(parsed.entries) << c.what;
        EXPECT_EQ(parsed.error, c.error) << c.what;
    }
}

TEST(LibraryFormatTest, LayoutsAndCategoriesOfAcceptedFiles)
{
    const BankFormat::Images images = recognisableImages();
    const QByteArray bank = BankFormat::serializeBankFile(images);
    const QByteArray kept = fixtures::preset("Kept", 5).Data;
    QByteArray noSuchCategory = LibraryFormat::record(kept);
    // This record's last byte becomes 32, so its entry gets no category, as the first expected
    // entry below shows.
    noSuchCategory[199] = char(32);

    // A bank file: its 100 images, each for the category the user is looking at.
    const auto fromBank = LibraryFormat::parseLibraryFile(bank);
    ASSERT_TRUE(fromBank.entries);
    ASSERT_EQ(fromBank.entries->size(), 100);
    // Entries read from a bank file carry no category.
    EXPECT_EQ(fromBank.entries->at(42), (LibraryFormat::Entry{images[42], std::nullopt}));

    // A bank body after a library marker is read as 91 records, not as a bank.
    const auto bankAsRecords = LibraryFormat::parseLibraryFile("KDPresetLib>" + bank.mid(12));
    ASSERT_TRUE(bankAsRecords.entries);
    // The 18200-byte body divides into exactly 91 records of 200 bytes, so it passes as records,
    // and the first record begins with image 0.
    EXPECT_EQ(bankAsRecords.entries->size(), 91);
    EXPECT_EQ(bankAsRecords.entries->at(0).image, images[0]);

    // Category bytes 32..255 mean the category the user is looking at; the first library
    // marker wins over an earlier bank marker; the image is handed on unchecked.
    const QByteArray damaged = QByteArray(169, char(0xFF));
    QByteArray damagedRecord = LibraryFormat::record(kept);
    damagedRecord.replace(0, 169, damaged);
    // The bank marker at the start is passed over for the library marker after it. The record
    // whose image is all 0xFF keeps category 5 and its bytes unchanged.
    const auto mixed = LibraryFormat::parseLibraryFile("KDPresetBnk>" + QByteArray("KDPresetLib>") + noSuchCategory
                                                       + LibraryFormat::record(kept) + damagedRecord);
    ASSERT_TRUE(mixed.entries);
    EXPECT_EQ(*mixed.entries, (QList<LibraryFormat::Entry>{{kept, std::nullopt}, {kept, 5}, {damaged, 5}}));
}

// The preset record: name and category inside the image, and the record's helpers.

#include "ProtocolFixture.h"

#include "protocol/PairPacking.h"

namespace {
using Record = ProtocolTest;

QList<int> nameValues(const QByteArray &img)
{
    QList<int> out;
    for (int g = 0; g < 7; ++g) {
        const KD_Pack::Pair p = KD_Pack::readPair(img, 3 * g);
        if (g > 0)
            out << p.x;
        out << p.y;
    }
    return out;
}

TEST_F(Record, EmptyRecordReadsAsNothingAndIgnoresWriters)
{
    A_____A::CatLabel[0] = QStringLiteral("- Not Assigned -");
    Vost_Prog p;
    EXPECT_EQ(p.name(), QString(13, QLatin1Char(' ')));
    EXPECT_TRUE(p.trimName().isEmpty());
    EXPECT_EQ(p.GetCat(), 0);
    EXPECT_EQ(p.Category(), QStringLiteral("- Not Assigned -"));
    EXPECT_FALSE(p.OK());
    p.SetName(QStringLiteral("Bass"));
    p.SetCat(4);
    EXPECT_TRUE(p.Data.isEmpty());

    // 168 bytes: counts as a preset, but is no image to change.
    p.setData(image().left(168));
    const QByteArray before = p.Data;
    EXPECT_TRUE(p.OK());
    EXPECT_EQ(p.GetCat(), 0);
    p.SetName(QStringLiteral("X"));
    p.SetCat(9);
    EXPECT_EQ(p.Data, before);

    p.setData(QByteArray(100, '\0'));
    EXPECT_FALSE(p.OK());
    p.setData(QByteArray(101, '\0'));
    EXPECT_TRUE(p.OK());
}

TEST_F(Record, SetNameStoresAlphabetIndexesByteForByte)
{
    struct Case {
        QString given;
        QList<int> values;
        QString name;
    };
    const Case cases[] = {
        {QStringLiteral("Bass 1"), {2, 37, 55, 55, 0, 28, 0, 0, 0, 0, 0, 0, 0}, QStringLiteral("Bass 1       ")},
        {QStringLiteral("ABCDEFGHIJKLMNOP"), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, QStringLiteral("ABCDEFGHIJKLM")},
        {QStringLiteral("a_b"), {37, 0, 38, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, QStringLiteral("a b          ")},
        // An accented letter is two bytes: two spaces, and the name is cut by bytes.
        {QString::fromUtf8("\xC3\xA9tude12345678"), {0, 0, 56, 57, 40, 41, 28, 29, 30, 31, 32, 33, 34},
         QStringLiteral("  tude1234567")},
    };
    for (const Case &c : cases) {
        Vost_Prog p;
        p.Data = image(QStringLiteral("Old Name"), 12, 5);
        const QByteArray before = p.Data;
        p.SetName(c.given);
        EXPECT_EQ(nameValues(p.Data), c.values) << c.given.toStdString();
        EXPECT_EQ(p.name(), c.name);
        EXPECT_EQ(p.trimName(), c.name.trimmed());
        // Only the name bytes (offsets 1..20) change in an image that keeps the invariant.
        EXPECT_EQ(p.Data.left(1), before.left(1));
        EXPECT_EQ(p.Data.mid(21), before.mid(21));
        EXPECT_EQ(p.GetCat(), 12);
    }
}

TEST_F(Record, CategoryIsValue38AndOnlyBelow128Counts)
{
    for (int i = 0; i < 128; ++i)
        A_____A::CatLabel[i] = QStringLiteral("cat%1").arg(i);
    Vost_Prog p;
    p.Data = image(QStringLiteral("Keep"), 0, 8);
    const QByteArray before = p.Data;

    p.SetCat(40);
    EXPECT_EQ(p.GetCat(), 40);
    EXPECT_EQ(p.Category(), QStringLiteral("cat40"));
    EXPECT_EQ(p.Data.left(57), before.left(57));
    EXPECT_EQ(p.Data.mid(59), before.mid(59));
    EXPECT_EQ(p.name(), QStringLiteral("Keep         "));

    p.SetCat(200);
    EXPECT_EQ(p.GetCat(), 0);
    EXPECT_EQ(p.Category(), QStringLiteral("cat0"));
    EXPECT_EQ(KD_Pack::readPair(p.Data, 57).x, 200);   // stored unchecked

    // A value beyond a byte cannot spill into the neighbouring bits or make a status byte.
    p.SetCat(100000);
    EXPECT_TRUE(KD_Pack::isWholeImage(p.Data));
    EXPECT_EQ(p.name(), QStringLiteral("Keep         "));
}

TEST_F(Record, RewritingAnImageNeverMakesAStatusByte)
{
    // Bytes the packer never makes (127 in every place) decode to values above a byte.
    Vost_Prog p;
    p.Data = QByteArray(169, '\x7F');
    p.SetName(QStringLiteral("Fixed"));
    EXPECT_TRUE(KD_Pack::isWholeImage(p.Data));
    EXPECT_EQ(p.trimName(), QStringLiteral("Fixed"));
}

TEST_F(Record, DamagedImagesAreNeitherRewrittenNorSent)
{
    // 169 bytes with a status byte: repacking would clamp the values and make an image
    // that looks whole, which the send would then accept.
    A_____A::EDIT_B_ON = true;
    for (const int at : {3, 57, 100, 168}) {
        QByteArray damaged = image(QStringLiteral("Damaged"), 7, 11);
        damaged[at] = char(0xC3);
        Vost_Prog p;
        p.Data = damaged;
        p.SetName(QStringLiteral("Renamed"));
        p.SetCat(2);
        EXPECT_EQ(p.Data, damaged) << at;

        rec.log.clear();
        KD_Module::Transmit_Preset(p, 4);
        EXPECT_EQ(rec.log, QStringList{QStringLiteral("MBANK.Stat(Preset not sent: incomplete preset data.)")}) << at;
        EXPECT_TRUE(A_____A::VOST_PRG[4].Data.isEmpty()) << at;
    }
}

TEST_F(Record, FillingFromPanelDumpOrDefault)
{
    Vost_Prog p;
    A_____A::MParV[1] = 2;   // "B"
    A_____A::MParV[38] = 6;
    p.AddCurrent();
    EXPECT_EQ(p.Data, KD_Module::PackVost());
    EXPECT_EQ(p.name(), QStringLiteral("B            "));
    EXPECT_EQ(p.GetCat(), 6);

    const QByteArray img = image();
    p.setSysexDat(presetDump(3, img));
    EXPECT_EQ(p.Data, img);

    // The default preset: empty until an edition is chosen, then the factory's first image.
    useEmptyResources();
    QByteArray factory = image(QStringLiteral("Default"), 0, 3) + image(QStringLiteral("Second"), 0, 4);
    writeFile(resourcesDir() + QStringLiteral("vostkdCV.dat"), factory);
    p.INITIALIZE();
    EXPECT_TRUE(p.Data.isEmpty());
    A_____A::KDModel = 1;
    p.INITIALIZE();
    EXPECT_EQ(p.Data, factory.left(169));
    A_____A::KDModel = 2;
    p.INITIALIZE();
    EXPECT_EQ(p.trimName(), QStringLiteral("Default"));
}
} // namespace

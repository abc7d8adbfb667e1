// The factory banks our generator makes: layout, valid images inside the model's ranges,
// names, categories, the default preset, and the same bytes on every run.
#include "core/GlobalState.h"
#include "core/Paths.h"
#include "factory/FactoryBankGen.h"
#include "library/QRN_FileM_Module.h"
#include "params/ParamStore.h"
#include "params/ParamTables.h"
#include "protocol/KD_Protocol.h"
#include "support/KdTestEnv.h"

#include <QSet>

class FactoryGenTest : public KdTestEnv {};

namespace {
// Cuts a 16900-byte block into 100 presets of 169 bytes. A shorter block would give short or empty
// images, which the size assertions before each use rule out.
QList<Vost_Prog> presetsOf(const QByteArray &images)
{
    QList<Vost_Prog> out;
    for (int n = 0; n < 100; ++n) {
        Vost_Prog p;
        p.Data = images.mid(n * 169, 169);
        out << p;
    }
    return out;
}
} // namespace

TEST_F(FactoryGenTest, BanksHoldValidPresetsInRangeWithOwnNames)
{
    const QByteArray banks[] = {KD_FactoryGen::bankImages(0), KD_FactoryGen::bankImages(1),
                                KD_FactoryGen::bankImages(3)};
    KD_Module::Load_Dorran();
    for (const QByteArray &bank : banks) {
        ASSERT_EQ(bank.size(), 16900);
        QSet<QString> names, categories;
        for (const Vost_Prog &p : presetsOf(bank)) {
            // Every byte of every image has bit 7 clear.
            for (char c : p.Data)
                ASSERT_EQ(c & 0x80, 0);
            // Unpacks and packs back unchanged, every value inside its range.
            KD_Module::UnPackVost(p.Data);
            ASSERT_EQ(KD_Module::PackVost(), p.Data) << p.trimName().toStdString();
            // Ids 0 to 900 are scanned and those that are not parameters are skipped. Each value
            // must lie between 0 and its slider maximum, with fixed caps for ids 0 to 13 and for
            // id 38.
            for (std::int64_t id = 0; id <= 900; ++id) {
                if (!KD_Module::isParameterId(id))
                    continue;
                const std::int64_t v = KD_Module::get_MParV(id);
                ASSERT_GE(v, 0) << "id " << id;
                ASSERT_LE(v, id <= 13 ? 73 : (id == 38 ? 31 : KD_Module::truncToInt(A_____A::SlidMax[id])))
                    << "id " << id << " of " << p.trimName().toStdString();
            }
            const QString name = p.trimName();
            EXPECT_FALSE(name.isEmpty());
            EXPECT_EQ(QRN_FileM_Module::VerifyName(p.name().toLatin1()), p.name().toLatin1());
            // Names are unique within a bank, are not changed by VerifyName, and their categories
            // stay at or below 26.
            EXPECT_FALSE(names.contains(name)) << name.toStdString();
            names.insert(name);
            EXPECT_LE(p.GetCat(), 26);
            categories.insert(QString::number(p.GetCat()));
        }
        EXPECT_GE(categories.size(), 10);   // several sound families in every bank
    }
    EXPECT_NE(banks[0], banks[1]);
    // Banks 1 and 3 need to differ only after their first image.
    EXPECT_NE(banks[1].mid(169), banks[2].mid(169));
}

TEST_F(FactoryGenTest, DefaultPresetIsPlainAndFirstOfTheCorvaBank)
{
    const QByteArray def = KD_FactoryGen::defaultPreset();
    ASSERT_EQ(def.size(), 169);
    // The default preset is the first image of bank 1.
    EXPECT_EQ(KD_FactoryGen::bankImages(1).left(169), def);
    Vost_Prog p;
    p.Data = def;
    EXPECT_EQ(p.GetCat(), 0);
    EXPECT_EQ(p.trimName(), "Init Sound");
    KD_Module::Load_Dorran();
    KD_Module::UnPackVost(def);
    EXPECT_EQ(KD_Module::get_MParV(602), 0);        // arpeggiator off
    EXPECT_EQ(KD_Module::get_MParV(91), 65535);     // no modulation (knobs are stored inverted)
    EXPECT_EQ(KD_Module::get_MParV(71), 65535);     // oscillator 2 silent
    EXPECT_EQ(KD_Module::get_MParV(75), 0);         // filter open
    EXPECT_EQ(KD_Module::get_MParV(201), 0);        // no sync
}

TEST_F(FactoryGenTest, SameBytesEveryRunAndInTheBuiltResources)
{
    const QByteArray file31 = KD_FactoryGen::bankFile31();
    ASSERT_EQ(file31.size(), 18212);
    // The file holds the marker, the images and a name block whose 13-byte entries equal each
    // preset's name field.
    EXPECT_TRUE(file31.startsWith("KDPresetBnk>"));
    const QList<Vost_Prog> presets = presetsOf(file31.mid(12, 16900));
    for (int n = 0; n < 100; ++n)
        EXPECT_EQ(file31.mid(16912 + 13 * n, 13), presets[n].name().toLatin1());
    // Repeated calls return identical bytes.
    EXPECT_EQ(KD_FactoryGen::bankFile31(), file31);
    EXPECT_EQ(KD_FactoryGen::bankImages(0), KD_FactoryGen::bankImages(0));

    const QString res = KD_Paths::resourcesFolder();
    ASSERT_FALSE(res.isEmpty());
    // The files in the resources folder must equal the generator's output byte for byte.
    EXPECT_EQ(readFile(res + "vostkdVL.vkd"), KD_FactoryGen::bankImages(0));
    EXPECT_EQ(readFile(res + "vostkdCV.dat"), KD_FactoryGen::bankImages(1));
    EXPECT_EQ(readFile(res + "vostkd31.vkd"), file31);
}

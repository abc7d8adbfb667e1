// Seeded corruption of valid bank, library and working-bank files: no loader may crash,
// store a damaged image, or write anything but the damaged copy. The seed is printed so a
// failure can be run again with KD_CORRUPTION_SEED.
#include "CorruptionChecks.h"
#include "library/LibraryFixtures.h"
#include "support/KdTestEnv.h"
#include "support/ScriptedDialogs.h"

#include <QDateTime>
#include <random>

class CorruptionTest : public KdTestEnv {
protected:
    void SetUp() override
    {
        KdTestEnv::SetUp();
        useEmptyResources();
        writeFile(resourcesDir() + "vostkdCV.dat", fixtures::defaultImage() + QByteArray(16900 - 169, '\0'));
    }
    ScriptedDialogs dialogs;
};

TEST_F(CorruptionTest, DamagedFilesNeverCorruptWhatIsStored)
{
    const QByteArray env = qgetenv("KD_CORRUPTION_SEED");
    const std::uint32_t seed = env.isEmpty() ? static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch())
                                             : env.toUInt();
    std::printf("corruption seed: %u (KD_CORRUPTION_SEED=%u reruns it)\n", seed, seed);
    std::mt19937 draw(seed);
    const QByteArray valid[] = {corruption::validBankFile(), corruption::validLibraryFile(),
                                corruption::validWorkingBank()};
    // The unchanged files and the fixed edge cases first, then random mutations.
    QList<QByteArray> inputs = {valid[0], valid[1], valid[2], QByteArray(), corruption::mutate(valid[1], 7, 0, 0),
                                corruption::mutate(valid[0], 7, 0, 1)};
    for (int i = 0; i < 240; ++i)
        inputs << corruption::mutate(valid[i % 3], draw(), draw(), draw());
    int index = 0;
    for (const QByteArray &bytes : inputs) {
        const QStringList broken = corruption::checkLoaders(bytes, prefsDir());
        ASSERT_TRUE(broken.isEmpty()) << "seed " << seed << ", input " << index << " (" << bytes.size()
                                      << " bytes): " << broken.join("; ").toStdString();
        ++index;
    }
}

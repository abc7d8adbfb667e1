// The fuzz entry point under gcc: the seed corpus and a fixed number of seeded random block
// sequences, so every CI run covers the input checks even without the clang build.

#include "SysexFuzz.h"

#include "support/KdTestEnv.h"

namespace {
using SysexFuzzReplay = KdTestEnv;

TEST_F(SysexFuzzReplay, SeedCorpusKeepsEveryCheck)
{
    const QList<QByteArray> seeds = SysexFuzz::seedCorpus();
    for (qsizetype i = 0; i < seeds.size(); ++i)
        EXPECT_NO_THROW(SysexFuzz::runCase(seeds[i])) << "seed " << i;
}

TEST_F(SysexFuzzReplay, SeededRandomBlockSequencesKeepEveryCheck)
{
    std::mt19937 rng(20261213);
    for (int i = 0; i < 3000; ++i) {
        const QByteArray c = SysexFuzz::randomCase(rng);
        try {
            SysexFuzz::runCase(c);
        } catch (const std::exception &e) {
            FAIL() << "case " << i << ": " << e.what() << "\n" << c.toHex(' ').toStdString();
        }
    }
}
} // namespace

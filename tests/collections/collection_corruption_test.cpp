// Damaged collection files, made by mutating valid ones with a seeded generator. Run with
// KD_CORRUPTION_SEED=n to repeat a failing run; the seed is printed with every failure.
#include "collections/CollectionFormat.h"
#include "CollectionChecks.h"
#include "CollectionTestEnv.h"

#include <QRandomGenerator>

namespace {

// Applies one of twelve kinds of damage; at gives a position below size, or 0 for an empty array.
// Case 3 plants a byte with the high bit set, which fixture banks never contain, cases 5 and 6 put
// the marker on bank boundaries, and case 10 returns the bare marker or an empty file.
QByteArray mutate(QRandomGenerator &rng, QByteArray f)
{
    const auto at = [&](qsizetype size) { return size > 0 ? qsizetype(rng.bounded(quint64(size))) : 0; };
    switch (rng.bounded(12)) {
    case 0: f.truncate(at(f.size())); break;
    case 1: f += QByteArray(int(rng.bounded(40000)), char(rng.bounded(128))); break;
    case 2: for (int i = 0; i < 20 && !f.isEmpty(); ++i) f[at(f.size())] ^= char(1 << rng.bounded(8)); break;
    case 3: if (!f.isEmpty()) f[at(f.size())] = char(0x80 | rng.bounded(128)); break;
    case 4: f.insert(at(f.size()), "endofbanks"); break;
    case 5: f.insert(16900 * qsizetype(rng.bounded(4)), "endofbanks"); break;
    case 6: f.replace(16900 * qsizetype(1 + rng.bounded(3)), 10, "endofbanks"); break;
    case 7: f += "\r\r\r\n\n"; break;
    case 8: f.replace("\r\n", rng.bounded(2) ? "\n" : "\r\r"); break;
    case 9: f += "extra\r\nlines\r\n"; break;
    case 10: return rng.bounded(2) ? QByteArray("endofbanks") : QByteArray();
    default: f.chop(int(rng.bounded(30))); break;
    }
    return f;
}
} // namespace

class CollectionCorruptionTest : public CollectionTest {
protected:
    void check(const QByteArray &f)
    {
        const QStringList broken = collectionChecks::check(f, prefsDir());
        EXPECT_TRUE(broken.isEmpty()) << broken.join("; ").toStdString();
    }
};

TEST_F(CollectionCorruptionTest, MutatedFilesAreRefusedWholeOrReadConsistently)
{
    const QByteArray env = qgetenv("KD_CORRUPTION_SEED");
    // Without the variable, a fresh random seed is drawn and printed through the trace so a
    // failure can be repeated.
    const quint32 seed = env.isEmpty() ? QRandomGenerator::global()->generate() : env.toUInt();
    SCOPED_TRACE("KD_CORRUPTION_SEED=" + std::to_string(seed));
    QRandomGenerator rng(seed);
    for (int round = 0; round < 150; ++round) {
        const QList<QByteArray> seeds = collectionChecks::seeds();
        QByteArray f = seeds[int(rng.bounded(quint32(seeds.size())))];
        // Each round applies one to three mutations to a randomly chosen seed.
        for (int k = 1 + int(rng.bounded(3)); k > 0; --k)
            f = mutate(rng, f);
        SCOPED_TRACE("round " + std::to_string(round));
        check(f);
        // Stops at the first failing round so the trace names it and later rounds add no noise.
        if (HasFailure())
            return;
    }
}

TEST_F(CollectionCorruptionTest, FilesJustUnderAndOverTheLimit)
{
    // 1001 banks gives uCount 1000, the highest the checks allow; 1002 banks is one past it, and
    // either way parse and the load must agree.
    for (int banks : {1001, 1002}) {
        QByteArray f;
        f.reserve(qsizetype(banks) * 16900 + 10);
        const QByteArray b = bank(banks);
        for (int i = 0; i < banks; ++i)
            f += b;
        f += "endofbanks";
        SCOPED_TRACE(banks);
        check(f);
    }
}

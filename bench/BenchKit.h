#pragma once
// What the benchmarks share: the median of a set of timings, a timed run of an operation,
// a small, numbered preset record for filling stores, and a collection bank of made-up data.

#include "collections/MirraneClass.h"
#include "protocol/Vost_Prog.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace BenchKit {
// The median of the timings (0 for none).
inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Runs prepare (untimed) and then work runs times, and prints the median time of work
// together with the events it leaves (a window's repaint among them); work answers whether
// it did what it should.
inline void measure(const char *what, int runs, const std::function<void()> &prepare, const std::function<bool()> &work)
{
    std::vector<double> ms;
    for (int r = 0; r < runs; ++r) {
        prepare();
        QCoreApplication::processEvents();
        QElapsedTimer t;
        t.start();
        const bool ok = work();
        QCoreApplication::processEvents();
        ms.push_back(t.nsecsElapsed() / 1e6);
        if (!ok) {
            std::printf("%-58s FAILED\n", what);
            return;
        }
    }
    std::printf("%-58s %8.1f ms (median of %d)\n", what, median(ms), runs);
}

// A whole-length record named "Item i" with i in one of its data bytes.
inline Vost_Prog item(int i)
{
    Vost_Prog p;
    p.Data = QByteArray(169, '\0');
    p.Data[101] = static_cast<char>(i & 63);
    p.SetName(QStringLiteral("Item %1").arg(i));
    return p;
}
// A collection bank of data bytes (below 0x70) that differ with seed.
inline QByteArray bank(int seed)
{
    QByteArray b(MirraneClass::BankSize, '\0');
    for (int i = 0; i < b.size(); ++i)
        b[i] = char((i * 7 + seed * 31) % 0x70);
    return b;
}
} // namespace BenchKit

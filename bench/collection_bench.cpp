// Loading and saving bank collections of 10, 100 and 1001 banks (the largest about 17 MB).
// Run: build/bench/collection_bench [runs]   Goals (Release): a 1001-bank load and save
// each under 250 ms; the time per bank at 1001 banks within 1.5 x that at 100; the peak
// memory a load adds near twice the file size (measured on Linux: the peak resident size
// is reset before one extra load and read after it).

#include "app/Subsystems.h"
#include "collections/MirraneClass.h"

#include "BenchKit.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
using BenchKit::bank;
using BenchKit::median;
// A field of /proc/self/status in kB; -1 where there is none.
long statusKb(const char *field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLong();
    return -1;
}

// How much the peak resident size rose above the size before run, in kB; -1 when unknown.
template <typename F>
long peakGrowthKb(F run)
{
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    if (!reset.open(QIODevice::WriteOnly) || reset.write("5") != 1)
        return -1;
    reset.close();
    const long before = statusKb("VmRSS:");
    run();
    const long peak = statusKb("VmHWM:");
    return before < 0 || peak < 0 ? -1 : peak - before;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    joinModelSubsystems();
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/bench.kd_banks");
    std::printf("%6s %12s %12s %16s %16s %12s %14s\n", "banks", "save ms", "load ms", "save us/bank", "load us/bank",
                "file MB", "load peak MB");
    for (int count : {10, 100, 1001}) {
        MirraneClass source;
        for (int i = 0; i < count; ++i)
            source.add_Bank(bank(i), QByteArray("Bank ") + QByteArray::number(i));
        std::vector<double> saves, loads;
        for (int r = 0; r < runs; ++r) {
            QElapsedTimer t;
            t.start();
            if (!source.PreSave_MIRRANE(path))
                return 1;
            saves.push_back(t.nsecsElapsed() / 1e6);
            MirraneClass target;
            t.restart();
            if (!target.PreLoad_MIRRANE(path) || target.uCount != count - 1)
                return 2;
            loads.push_back(t.nsecsElapsed() / 1e6);
        }
        const long peakKb = peakGrowthKb([&] {
            MirraneClass target;
            (void)target.PreLoad_MIRRANE(path);
        });
        const double s = median(saves), l = median(loads);
        std::printf("%6d %12.2f %12.2f %16.1f %16.1f %12.1f %14.1f\n", count, s, l, s * 1000 / count, l * 1000 / count,
                    QFileInfo(path).size() / 1e6, peakKb < 0 ? -1.0 : peakKb * 1024 / 1e6);
    }
    return 0;
}

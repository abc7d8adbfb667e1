#pragma once
// What the benchmarks share: the median of a set of timings and a small, numbered preset
// record for filling stores.

#include "protocol/Vost_Prog.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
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

// A whole-length record named "Item i" with i in one of its data bytes.
inline Vost_Prog item(int i)
{
    Vost_Prog p;
    p.Data = QByteArray(169, '\0');
    p.Data[101] = static_cast<char>(i & 63);
    p.SetName(QStringLiteral("Item %1").arg(i));
    return p;
}
} // namespace BenchKit

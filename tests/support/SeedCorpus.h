#pragma once
// The main of a seed-corpus writer: takes the corpus folder as its one argument and writes
// each seed there as seed-000, seed-001, ... Returns the process exit code.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <cstdio>

inline int writeSeedCorpus(int argc, char **argv, const QList<QByteArray> &seeds)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s corpus-folder\n", argv[0]);
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir);
    int n = 0;
    for (const QByteArray &seed : seeds) {
        QFile f(dir + QStringLiteral("/seed-%1").arg(n++, 3, 10, QLatin1Char('0')));
        if (!f.open(QIODevice::WriteOnly) || f.write(seed) != seed.size())
            return 1;
    }
    return 0;
}

// Writes the fuzzer's seed corpus, built from the message layouts, into a folder.

#include "SysexFuzz.h"

#include <QDir>
#include <QFile>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s corpus-folder\n", argv[0]);
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir);
    int n = 0;
    for (const QByteArray &seed : SysexFuzz::seedCorpus()) {
        QFile f(dir + QStringLiteral("/seed-%1").arg(n++, 3, 10, QLatin1Char('0')));
        if (!f.open(QIODevice::WriteOnly) || f.write(seed) != seed.size())
            return 1;
    }
    return 0;
}

// Writes every registered picture and data file into the folder given as argument.
#include "ArtRegistry.h"

#include "core/AtomicFile.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

namespace KdArt {
// A function-local static is built on its first call, so the list exists whenever it is first
// asked for, even during other static initialization.
std::vector<Item> &registry()
{
    static std::vector<Item> r;
    return r;
}
}

int main(int argc, char **argv)
{
    // Set before QGuiApplication is built, because the platform is chosen then; offscreen lets the
    // tool render pictures with no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // A missing folder gives exit code 2, apart from the 1 used for failed writes.
    if (argc < 2) {
        std::fprintf(stderr, "usage: kd_artgen <Resources folder>\n");
        return 2;
    }
    QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral(".")))
        return 1;
    int failures = 0;
    for (const KdArt::Item &item : KdArt::registry()) {
        const QString path = out.filePath(item.fileName);
        QByteArray content;
        bool made = true;
        if (item.picture) {
            const QImage img = item.picture();
            // The extension picks the format: ".png" in any letter case gives PNG, any other name
            // BMP.
            const char *fmt = item.fileName.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) ? "PNG" : "BMP";
            QBuffer buf(&content);
            // Short-circuiting means a null image is never saved; any failed step leaves made
            // false.
            made = !img.isNull() && buf.open(QIODevice::WriteOnly) && img.save(&buf, fmt);
        } else {
            content = item.bytes();
        }
        // The same atomic write the program uses for its own files.
        if (!made || !AtomicFile::write(path, content)) {
            std::fprintf(stderr, "kd_artgen: could not write %s\n", qPrintable(path));
            // A failure is counted and the loop goes on, so the other files are still written; any
            // failure makes the exit code 1.
            ++failures;
        }
    }
    return failures ? 1 : 0;
}

#pragma once
// Read-only files of the Resources folder returned as byte strings. Each file is read at
// most once per run: the first call marks it loaded before looking, so a file that was
// missing then stays empty for the whole run.

#include <QByteArray>
#include <QString>

class TextResource {
public:
    explicit TextResource(QString fileName) : fileName_(std::move(fileName)) {}
    const QByteArray &get();
    bool loaded = false;
    QByteArray permaText;
    void resetForTests();

private:
    QString fileName_;
};

namespace KD_Resources {
// Forgets every cached text resource (tests only; the program never resets them).
void resetTextCachesForTests();
}

#define KD_TEXT_RESOURCE(stem) \
    namespace _x_##stem { const QByteArray &stem(); TextResource &resource(); }

KD_TEXT_RESOURCE(vostkdVL)   // factory bank, Velaris edition: 100 packed images
KD_TEXT_RESOURCE(vostkdCV)   // factory bank, Corva edition; its first 169 bytes are the default preset
KD_TEXT_RESOURCE(vostkd31)   // Corva II 3.1 factory set as a bank file
KD_TEXT_RESOURCE(KDVEv21_576) // operating-system images: not shipped with this build
KD_TEXT_RESOURCE(KDCEv21_576)
KD_TEXT_RESOURCE(KDVEv104)

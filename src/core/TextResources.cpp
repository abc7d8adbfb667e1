#include "core/TextResources.h"

#include "core/AtomicFile.h"
#include "core/Paths.h"

#include <vector>

namespace {
// The resources are factory banks of 17 kB and operating-system images; at MIDI's 3,125
// bytes a second 16 MiB would take an hour and a half to send, far beyond any image.
constexpr qint64 MaxResourceSize = 16LL * 1024 * 1024;

std::vector<TextResource *> &all()
{
    static std::vector<TextResource *> v;
    return v;
}
}

const QByteArray &TextResource::get()
{
    if (loaded)
        return permaText;
    loaded = true;
    const QString folder = KD_Paths::resourcesFolder();
    if (folder.isEmpty())
        return permaText;
    if (auto content = AtomicFile::read(folder + fileName_, MaxResourceSize))
        permaText = *content;
    return permaText;
}

void TextResource::resetForTests()
{
    loaded = false;
    permaText.clear();
}

namespace KD_Resources {
void resetTextCachesForTests()
{
    for (TextResource *r : all())
        r->resetForTests();
}
}

#define KD_TEXT_RESOURCE_IMPL(stem, file) \
    namespace _x_##stem { \
    TextResource &resource() \
    { \
        static TextResource *r = [] { auto *p = new TextResource(QStringLiteral(file)); all().push_back(p); return p; }(); \
        return *r; \
    } \
    const QByteArray &stem() { return resource().get(); } \
    }

KD_TEXT_RESOURCE_IMPL(vostkdVL, "vostkdVL.vkd")
KD_TEXT_RESOURCE_IMPL(vostkdCV, "vostkdCV.dat")
KD_TEXT_RESOURCE_IMPL(vostkd31, "vostkd31.vkd")
KD_TEXT_RESOURCE_IMPL(KDVEv21_576, "KDVEv21_576.syx")
KD_TEXT_RESOURCE_IMPL(KDCEv21_576, "KDCEv21_576.syx")
KD_TEXT_RESOURCE_IMPL(KDVEv104, "KDVEv104.syx")

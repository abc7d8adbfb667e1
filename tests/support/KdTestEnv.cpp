#include "support/KdTestEnv.h"
#include "support/RemoveTree.h"

#include "app/Subsystems.h"
#include "core/TextResources.h"

#include <QFile>

// After TearDown and after the members of the test's own fixture, which may still write
// there. QTemporaryDir would leave a name that is not UTF-8, and its folder, behind.
KdTestEnv::~KdTestEnv()
{
    removeTree(prefs_.path());
    removeTree(resources_.path());
}

void KdTestEnv::SetUp()
{
    savedPrefsEnv_ = qgetenv("KD_PREFS_DIR");
    savedResEnv_ = qgetenv("KD_RESOURCES_DIR");
    qputenv("KD_PREFS_DIR", prefs_.path().toLocal8Bit());
    // The state starts at its defaults; the fakes this fixture's members installed stay.
    resetProgramState();
    KD_Resources::resetTextCachesForTests();
}

void KdTestEnv::TearDown()
{
    qputenv("KD_PREFS_DIR", savedPrefsEnv_);
    qputenv("KD_RESOURCES_DIR", savedResEnv_);
    resetAllGlobalState();
    KD_Resources::resetTextCachesForTests();
}

void KdTestEnv::useEmptyResources() { qputenv("KD_RESOURCES_DIR", resources_.path().toLocal8Bit()); }

QString KdTestEnv::resourcesDir() const { return resources_.path() + QLatin1Char('/'); }

void KdTestEnv::writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

QByteArray KdTestEnv::readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

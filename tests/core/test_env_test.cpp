// The shared fixture's folders leave nothing behind: names that are not UTF-8 (which QDir
// passes over) go too, and a link in them goes as a link, never followed out of the folder.

#include "support/ByteNames.h"
#include "support/KdTestEnv.h"

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {
// The fixture as a test would use it, its steps called one by one.
struct Fixture : KdTestEnv {
    void TestBody() override {}
    using KdTestEnv::prefsDir;
    using KdTestEnv::resourcesDir;
    using KdTestEnv::SetUp;
    using KdTestEnv::TearDown;
    using KdTestEnv::useEmptyResources;
};

bool exists(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

bool makeFolder(const QByteArray &path)
{
    return ::mkdir(path.constData(), 0755) == 0;
}
} // namespace

TEST(TestEnvFolders, GoWithEveryNameTheyHoldAndNothingTheirLinksLeadTo)
{
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QByteArray there = QFile::encodeName(outside.path());
    ASSERT_TRUE(writeBytes(there + "/kept", "kept"));
    ASSERT_TRUE(makeFolder(there + "/folder"));
    ASSERT_TRUE(writeBytes(there + "/folder/file", "file"));

    QStringList folders;
    {
        Fixture env;
        env.SetUp();
        env.useEmptyResources();
        folders = {env.prefsDir(), env.resourcesDir()};
        for (const QString &folder : folders) {
            const QByteArray in = QFile::encodeName(folder);
            ASSERT_TRUE(writeBytes(in + "Donn\xe9" "es.dat", "latin-1"));
            ASSERT_TRUE(makeFolder(in + "R\xe9pertoire"));
            ASSERT_TRUE(makeFolder(in + "R\xe9pertoire/sub"));
            ASSERT_TRUE(writeBytes(in + "R\xe9pertoire/sub/\xff", "deep"));
            ASSERT_TRUE(makeLink(there + "/folder", in + "R\xe9pertoire/to-folder"));
            ASSERT_TRUE(makeLink(there + "/kept", in + "to-file"));
            ASSERT_TRUE(makeLink(there, in + "to-outside"));
        }
        env.TearDown();
    }

    for (const QString &folder : folders)
        EXPECT_FALSE(exists(folder)) << folder.toStdString();
    EXPECT_EQ(readBytes(there + "/kept"), "kept");
    EXPECT_EQ(readBytes(there + "/folder/file"), "file");
}

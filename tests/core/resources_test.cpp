/*
 * Tests that a text resource comes back as the file's raw bytes, is read once and then kept, and
 * is empty when the file or folder is missing.
 */
#include "core/TextResources.h"
#include "support/KdTestEnv.h"

class TextResourceTest : public KdTestEnv {};

TEST_F(TextResourceTest, ReturnsFileByteForByteAndReadsOnce)
{
    useEmptyResources();
    QByteArray bytes;
    // Every byte value plus three trailing zero bytes: nothing may be decoded or stop at a zero.
    for (int i = 0; i < 256; ++i)
        bytes += char(i);
    bytes += QByteArray(3, '\0');
    writeFile(resourcesDir() + "vostkdCV.dat", bytes);
    EXPECT_EQ(_x_vostkdCV::vostkdCV(), bytes);
    // Later calls return the kept bytes without reading again.
    writeFile(resourcesDir() + "vostkdCV.dat", "changed");
    EXPECT_EQ(_x_vostkdCV::vostkdCV(), bytes);
    EXPECT_TRUE(_x_vostkdCV::resource().loaded);
}

TEST_F(TextResourceTest, MissingFileStaysEmptyForTheWholeRun)
{
    useEmptyResources();
    EXPECT_TRUE(_x_KDVEv104::KDVEv104().isEmpty());
    // The file appears only after the first call, yet the result stays empty.
    writeFile(resourcesDir() + "KDVEv104.syx", "\xF0\x01\xF7");
    EXPECT_TRUE(_x_KDVEv104::KDVEv104().isEmpty());
}

TEST_F(TextResourceTest, MissingResourcesFolderGivesEmpty)
{
    qputenv("KD_RESOURCES_DIR", (prefsDir() + "no such folder").toLocal8Bit());
    EXPECT_TRUE(_x_vostkd31::vostkd31().isEmpty());
}

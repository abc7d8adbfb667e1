// The name check of the rename paths.
#include "library/QRN_FileM_Module.h"

#include <gtest/gtest.h>

TEST(NameCheck, VerifyNameKeepsAlphabetBytesOnly)
{
    const struct {
        QByteArray in, out;
    } cases[] = {
        {"Bass/Lead", "Bass Lead    "},
        {"a!#$%&()*?@-Z", "a!#$%&()*?@-Z"},
        {"caf\xC3\xA9", "caf          "},        // two bytes, two spaces
        {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLM"},   // cut before the check
        {"", "             "},
        {"x_y.z\t", "x y z        "},
    };
    for (const auto &c : cases)
        EXPECT_EQ(QRN_FileM_Module::VerifyName(c.in), c.out) << c.in.toStdString();
}

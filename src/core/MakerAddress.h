#pragma once
// The maker's web address, written into the patch-name exports and opened by Help › "On-Line".

#include <QString>

namespace KD_Links {
inline const QString MakerAddress = QStringLiteral("https://www.vost.example");
}

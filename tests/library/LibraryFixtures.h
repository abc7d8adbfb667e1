#pragma once
// Small presets for the bank and library tests: valid 169-byte images, each with its own
// name, category and a marker byte, so a preset in the wrong place is easy to see.

#include "core/GlobalState.h"
#include "protocol/PresetState.h"
#include "protocol/Vost_Prog.h"

#include <QByteArray>
#include <QString>

namespace fixtures {
// A valid image named name with category cat; byte 101 carries mark (0..63).
inline Vost_Prog preset(const QString &name, int cat = 0, int mark = 0)
{
    Vost_Prog p;
    p.Data = QByteArray(169, '\0');
    p.Data[101] = static_cast<char>(mark & 63);
    p.SetName(name);
    p.SetCat(cat);
    return p;
}

// Slot n holds "Slot nn" with mark n % 64 and category n % 32.
inline void fillRecognisableBank()
{
    for (int n = 0; n <= 99; ++n)
        A_____A::VOST_PRG[n] = preset(QStringLiteral("Slot %1").arg(n, 2, 10, QLatin1Char('0')), n % 32, n % 64);
}

inline QByteArray bankImages()
{
    QByteArray all;
    for (int n = 0; n <= 99; ++n)
        all += A_____A::VOST_PRG[n].Data;
    return all;
}

// The default preset used by the tests' own Resources folder: a plain image named "Init".
inline QByteArray defaultImage() { return preset(QStringLiteral("Init"), 0, 7).Data; }
// The content of the Corva factory bank file: the default preset first, then "Factory 1"
// … "Factory 99".
inline QByteArray factoryBankFile()
{
    QByteArray cv = defaultImage();
    for (int n = 1; n < 100; ++n)
        cv += preset(QStringLiteral("Factory %1").arg(n)).Data;
    return cv;
}
}

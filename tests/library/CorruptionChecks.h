#pragma once
// Feeding damaged files to the bank, library and working-bank loaders and checking that
// nothing stored is corrupted. Shared by the seeded corruption test and the fuzz target.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace corruption {
// Valid starting files: a bank file, a library file spread over categories 0..31, a
// working bank.
QByteArray validBankFile();
QByteArray validLibraryFile();
QByteArray validWorkingBank();

// Runs the bank, library and working-bank parsers on bytes and returns every rule of their
// results that was broken (an accepted result comes with no reason, a refused one with one;
// what they accept is whole); empty when all held.
QStringList checkParsers(const QByteArray &bytes);

// Runs checkParsers, then Load_Vost_File, Load_VostLib_File and PreLoad_Vost on bytes inside folder (the
// Preferences folder of the run) and returns every rule that was broken, a loader that
// disagrees with its parser included; empty when all held.
QStringList checkLoaders(const QByteArray &bytes, const QString &folder);

// One mutation of a valid file, chosen by the draw (any 32-bit values).
QByteArray mutate(const QByteArray &file, std::uint32_t a, std::uint32_t b, std::uint32_t c);
}

/*
 * Runs one byte string through the collection's two load paths and returns a list of what broke,
 * using CollectionFormat::parse as the judge of whether the bytes should be refused. The first
 * pass shows a fresh collection, scripts the dialogs to open the bytes as a file, loads them from
 * the menu, and expects either no change at all or banks and names that match the file and survive
 * a save and re-parse. The second pass writes the bytes as the data file in an emptied editor
 * folder, starts a new collection on it, and checks which files are left and what was loaded.
 * seeds supplies the valid files that mutation starts from. FileH::MrC is replaced by each
 * createMrC call and reset on return.
 */
#include "CollectionChecks.h"

#include "collections/CollectionFormat.h"
#include "collections/MirraneClass.h"
#include "CollectionFixtures.h"
#include "support/FakeMirraneList.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace collectionChecks {
namespace {
// A failed open writes nothing and reports nothing; the later comparisons then see an empty or
// stale file.
void write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}
QByteArray read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// prefs must end with "/", since every path is made by appending to it.
QStringList check(const QByteArray &file, const QString &prefs)
{
    QStringList broken;
    ScriptedDialogs dialogs;
    FakeMirraneList banks, presets;
    const QString folder = prefs + QStringLiteral("Kestle Dorran Editor");
    // Removes any data file left by an earlier call, so the menu pass starts from a collection
    // with only the initial bank.
    QDir(folder).removeRecursively();

    // From the menu, over a collection of one initialized bank.
    FileH::createMrC();
    MirraneClass &m = *FileH::MrC;
    m.ACTIVE = true;
    m.populate(&banks, &presets);
    // Snapshot used to prove that a refused file left the collection exactly as it was.
    const std::vector<QByteArray> data = m.DATA, names = m.BANK_NAME;
    const int count = m.uCount;
    write(prefs + QStringLiteral("x.kd_banks"), file);
    // Scripted answers used by the menu load: a No to its yes/no/cancel question, then the written
    // file's path for the open dialog.
    dialogs.yesNoCancel = {Dialogs::YesNoCancel::No};
    dialogs.openPaths = {prefs + QStringLiteral("x.kd_banks")};
    const CollectionFormat::Parsed parsed = CollectionFormat::parse(file);
    m.menu_FileLoadBankCollectionFile();
    if (!parsed.collection) {
        if (m.uCount != count || m.DATA != data || m.BANK_NAME != names)
            broken << QStringLiteral("a refused file changed the collection");
    } else {
        // uCount is the index of the last bank, so a three-bank file must give uCount 2; more than
        // 1000 means over 1001 banks.
        if (m.uCount > 1000 || m.uCount + 1 != parsed.collection->banks.size())
            broken << QStringLiteral("bank count %1").arg(m.uCount + 1);
        // The i <= 1000 bound keeps the loop inside bounds even when uCount is already reported as
        // too large.
        for (int i = 0; i <= m.uCount && i <= 1000; ++i) {
            // Bank i is the 16900 bytes at offset i * 16900; bank 2, for example, is bytes 33800
            // to 50699.
            if (m.DATA[i] != file.mid(qsizetype(i) * 16900, 16900))
                broken << QStringLiteral("bank %1 differs from the file").arg(i);
            // Names come from CR LF lines, and seeds and mutations add lone or doubled CRs, so
            // none may survive in a name.
            if (m.BANK_NAME[i].contains('\r'))
                broken << QStringLiteral("name %1 holds a CR").arg(i);
        }
        if (banks.rowCount() != m.uCount + 1)
            broken << QStringLiteral("bank list not refilled");
        if (!m.PreSave_MIRRANE(prefs + QStringLiteral("again.kd_banks")))
            broken << QStringLiteral("save failed");
        const auto again = CollectionFormat::parse(read(prefs + QStringLiteral("again.kd_banks")));
        if (!again.collection || again.collection->banks != parsed.collection->banks
            || again.collection->names != parsed.collection->names)
            broken << QStringLiteral("save and reload differ");
    }

    // As the data file at start: nothing written but a ".damaged" copy.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const QString dataPath = folder + QStringLiteral("/rtq7mirranebanks.dat");
    write(dataPath, file);
    FileH::createMrC();
    QStringList files;
    for (QDirIterator it(folder, QDir::Files); it.hasNext();)
        files << QFileInfo(it.next()).fileName();
    files.sort();
    QStringList expected{QStringLiteral("rtq7mirranebanks.dat")};
    // Only a refused file with content earns a ".damaged" copy; an empty data file is refused
    // without one.
    if (!parsed.collection && !file.isEmpty())
        expected << QStringLiteral("rtq7mirranebanks.dat.damaged");
    if (files != expected)
        broken << QStringLiteral("files after start: ") + files.join(QLatin1Char(','));
    if (read(dataPath) != file)
        broken << QStringLiteral("the data file changed");
    // A refused data file must fall back to the single initial bank.
    if (!parsed.collection && (FileH::MrC->uCount != 0 || FileH::MrC->BANK_NAME[0] != "INITIAL PROGRAMS"))
        broken << QStringLiteral("a refused data file did not start on the initial bank");
    if (parsed.collection && FileH::MrC->uCount + 1 != parsed.collection->banks.size())
        broken << QStringLiteral("the data file loaded differently from the menu");
    // Releases the collection so the next call or test starts from no object.
    FileH::MrC.reset();
    return broken;
}

// Builds eight valid files: collections of one to four banks with "Bank n" CR LF names, two banks
// whose names hold blank lines and a lone CR, one bank with no names, the bare marker, and an
// empty file.
QList<QByteArray> seeds()
{
    using CollectionFixtures::bank;
    QList<QByteArray> out;
    QByteArray names;
    QList<QByteArray> banks;
    for (int n = 1; n <= 4; ++n) {
        banks << bank(n);
        names += "Bank " + QByteArray::number(n) + "\r\n";
        out << CollectionFixtures::file(banks, names);
    }
    out << CollectionFixtures::file({bank(1), bank(2)}, "\r\n\r\rB\r\n");
    out << CollectionFixtures::file({bank(1)}, "");
    out << QByteArray("endofbanks") << QByteArray();
    return out;
}
}

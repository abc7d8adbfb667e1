/*
 * Feeds damaged bank, library and working-bank files through their parsers and loaders and lists
 * every rule that was broken. The valid starting files are built from the fixtures, and mutate
 * damages one according to three drawn numbers. checkParsers checks that each parser's result,
 * fault and reason agree. checkLoaders writes the bytes into the run's folder and runs the bank
 * loader, the library loader and the start-up load, in that order, against one recording view.
 * Around each load it snapshots the stored bank or library, the folder's file list and the input
 * file, so a refused load that changed stored state, or any load that wrote files, is reported.
 * Listing and reading keep static handles and buffers between calls.
 */
#include "CorruptionChecks.h"

#include "core/GlobalState.h"
#include "protocol/PresetState.h"
#include "library/BankFormat.h"
#include "library/LibraryFiles.h"
#include "library/LibraryFormat.h"
#include "support/FakeViews.h"
#include "library/Vost_Bank.h"
#include "library/Vost_Lib_Module.h"
#include "library/LibraryFixtures.h"
#include "support/RecordingMainWindowView.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <array>
#include <cstring>
#include <exception>
#include <map>
#include <vector>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace corruption {
namespace {

// The input as a file. No atomic write and no sync: the checks read it back at once.
void put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // Truncate ensures that a shorter input leaves no tail of an earlier, longer one.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

// The recognisable bank, built once and copied in for every input.
void fillRecognisableBank()
{
    // The lambda runs only on the first call; it fills VOST_PRG through the fixture and keeps a
    // copy. Later calls only copy the 100 slots back.
    static const std::array<Vost_Prog, 100> bank = [] {
        fixtures::fillRecognisableBank();
        std::array<Vost_Prog, 100> b;
        for (int n = 0; n <= 99; ++n)
            b[std::size_t(n)] = A_____A::VOST_PRG[n];
        return b;
    }();
    for (int n = 0; n <= 99; ++n)
        A_____A::VOST_PRG[n] = bank[std::size_t(n)];
}

// Snapshots that share the images' data: taking one copies no bytes, comparing two is a
// memcmp per preset.
using BankSnapshot = std::array<QByteArray, 100>;
using LibrarySnapshot = std::array<QList<QByteArray>, Vost_Lib_Module::Categories>;

BankSnapshot userBank()
{
    BankSnapshot all;
    // Each element takes the image's QByteArray, which Qt shares implicitly; the array's != later
    // compares slot by slot.
    for (int n = 0; n <= 99; ++n)
        all[std::size_t(n)] = A_____A::VOST_PRG[n].Data;
    return all;
}

LibrarySnapshot library()
{
    LibrarySnapshot all;
    for (int c = 0; c < Vost_Lib_Module::Categories; ++c) {
        QList<QByteArray> &items = all[std::size_t(c)];
        items.reserve(Vost_Lib_Module::LIB_SIZE(c));
        for (int i = 0; i < Vost_Lib_Module::LIB_SIZE(c); ++i)
            items << Vost_Lib_Module::LIB_VOST(c, i).Data;
    }
    return all;
}

bool bankValid()
{
    // Returns false at the first slot whose image fails KD_Image::isValid.
    for (int n = 0; n <= 99; ++n)
        if (!KD_Image::isValid(A_____A::VOST_PRG[n].Data))
            return false;
    return true;
}

QStringList libraryBroken()
{
    QStringList out;
    for (int c = 0; c < Vost_Lib_Module::Categories; ++c) {
        if (Vost_Lib_Module::LIB_SIZE(c) > Vost_Lib_Module::Capacity)
            out << QStringLiteral("category %1 over its capacity").arg(c);
        for (int i = 0; i < Vost_Lib_Module::LIB_SIZE(c); ++i) {
            const Vost_Prog &p = Vost_Lib_Module::LIB_VOST(c, i);
            if (!KD_Image::isValid(p.Data))
                out << QStringLiteral("library item %1/%2 is not a 7-bit 169-byte image").arg(c).arg(i);
            else if (p.GetCat() != c)
                out << QStringLiteral("library item %1/%2 carries category %3").arg(c).arg(i).arg(p.GetCat());
        }
    }
    return out;
}

#ifdef Q_OS_UNIX
// The regular files' names in one folder. The folder stays open from one call to the next
// (rewound each time), so listing it costs no allocation of a directory stream per call.
void addFilesOf(const QString &folder, const QString &prefix, QStringList &out)
{
    // Folders opened so far, by path; the destructor closes them at program exit. An opendir that
    // fails leaves a null entry, which is retried on the next call.
    static struct OpenFolders {
        std::map<QString, DIR *> dirs;
        ~OpenFolders()
        {
            for (const auto &[path, dir] : dirs)
                if (dir)
                    ::closedir(dir);
        }
    } open;
    DIR *&dir = open.dirs[folder];
    if (!dir)
        dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return;
    ::rewinddir(dir);
    while (const dirent *e = ::readdir(dir)) {
        bool regular = e->d_type == DT_REG;
        // Some filesystems report no type; fstatat relative to the open folder decides instead,
        // following symlinks because the flags are 0.
        if (e->d_type == DT_UNKNOWN) {
            struct stat st {};
            regular = ::fstatat(::dirfd(dir), e->d_name, &st, 0) == 0 && S_ISREG(st.st_mode);
        }
        if (regular)
            out << prefix + QFile::decodeName(e->d_name);
    }
}
#else
void addFilesOf(const QString &folder, const QString &prefix, QStringList &out)
{
    for (const QFileInfo &fi : QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot))
        out << prefix + fi.fileName();
}
#endif

// Lists the folder and its Kestle Dorran Editor subfolder, the latter with a prefix. folder must
// end with a separator. Sorting makes two listings comparable whatever order readdir returns.
QStringList filesIn(const QString &folder)
{
    QStringList out;
    addFilesOf(folder, QString(), out);
    addFilesOf(folder + "Kestle Dorran Editor", QStringLiteral("Kestle Dorran Editor/"), out);
    out.sort();
    return out;
}

// Whether the file at path holds exactly bytes; read into a buffer kept between calls.
bool fileHolds(const QString &path, const QByteArray &bytes)
{
#ifdef Q_OS_UNIX
    static std::vector<char> buffer;
    // One byte more than expected, so a longer file fills the buffer past bytes.size() and fails
    // the size test. Example: for 3 expected bytes the buffer holds 4; a 5-byte file gives got 4,
    // not 3.
    buffer.resize(std::size_t(bytes.size()) + 1);
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    std::size_t got = 0;
    // Reads until the buffer is full, at end of file (0) or on an error (-1).
    for (ssize_t n; got < buffer.size() && (n = ::read(fd, buffer.data() + got, buffer.size() - got)) > 0;)
        got += std::size_t(n);
    ::close(fd);
    return got == std::size_t(bytes.size()) && std::memcmp(buffer.data(), bytes.constData(), got) == 0;
#else
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.readAll() == bytes;
#endif
}

// Turns any exception from f into a line in broken and a false result, so one raising loader does
// not stop the later checks.
template <typename F>
bool noEscape(F &&f, QStringList &broken, const char *what)
{
    try {
        return f();
    } catch (const std::exception &e) {
        broken << QStringLiteral("%1 raised: %2").arg(what, e.what());
    } catch (...) {
        broken << QStringLiteral("%1 raised").arg(what);
    }
    return false;
}
} // namespace

QByteArray validBankFile()
{
    // Also leaves the recognisable bank in VOST_PRG as a side effect; the file is the marker, then
    // 100 images, then 100 Latin-1 names.
    fixtures::fillRecognisableBank();
    QByteArray images, names;
    for (int n = 0; n <= 99; ++n) {
        images += A_____A::VOST_PRG[n].Data;
        names += A_____A::VOST_PRG[n].name().toLatin1();
    }
    return ZZZZA::BankMarker + images + names;
}

QByteArray validLibraryFile()
{
    QByteArray out = ZZZZA::LibraryMarker;
    // Forty records whose categories cycle through 0 to 31, each with its index as mark.
    for (int i = 0; i < 40; ++i)
        out += ZZZZA::libraryRecord(fixtures::preset(QStringLiteral("Item %1").arg(i), i % 32, i));
    return out;
}

// The bank file less its first 12 bytes, the offset at which mutate's per-record arithmetic also
// starts.
QByteArray validWorkingBank() { return validBankFile().mid(12); }

QByteArray mutate(const QByteArray &file, std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    QByteArray f = file;
    const qsizetype n = f.size();
    // a picks the kind, b a position, c an amount; on an empty file the position is 0. Example: n
    // 1000, b 2500 gives at 500.
    const qsizetype at = n ? static_cast<qsizetype>(b % static_cast<std::uint32_t>(n)) : 0;
    switch (a % 10) {
    case 0: return f.left(at);                                           // cut
    // Appends c % 400 copies of b's low byte.
    case 1: return f + QByteArray(static_cast<qsizetype>(c % 400), static_cast<char>(b)); // extended
    case 2:                                                              // flipped bytes
        // Flips bit c % 8 in 1 + c % 8 bytes spaced 977 apart, wrapping modulo n; the n test skips
        // an empty file.
        for (int k = 0; k < 1 + static_cast<int>(c % 8) && n; ++k)
            f[(at + k * 977) % n] = static_cast<char>(f[(at + k * 977) % n] ^ static_cast<char>(1u << (c % 8)));
        return f;
    case 3:                                                              // a high byte
        // Sets the top bit, so the byte leaves the 7-bit range.
        if (n)
            f[at] = static_cast<char>(0x80 | (c & 0x7F));
        return f;
    case 4: return f.insert(at, (c & 1) ? ZZZZA::BankMarker : ZZZZA::LibraryMarker);  // inserted marker
    case 5: return ((c & 1) ? ZZZZA::BankMarker : ZZZZA::LibraryMarker) + f;           // doubled marker
    case 6: {                                                            // category bytes 0..255
        // Overwrites every 200th byte from offset 211 with (c + r) & 0xFF; for c 0, offset 211
        // gets 211.
        for (qsizetype r = 12 + 199; r < n; r += 200)
            f[r] = static_cast<char>((c + static_cast<std::uint32_t>(r)) & 0xFF);
        return f;
    }
    case 7: return (c & 1) ? ZZZZA::BankMarker : ZZZZA::LibraryMarker;   // marker only
    case 8: return QByteArray();                                         // empty
    default:                                                             // a record cut in half
        // Keeps up to the middle of record c % 40 and drops the next b % 150 bytes. Example: c 3,
        // b 10 keeps 712 bytes and resumes at 722.
        return f.left(12 + 200 * static_cast<qsizetype>(c % 40) + 100) + f.mid(12 + 200 * static_cast<qsizetype>(c % 40) + 100 + static_cast<qsizetype>(b % 150));
    }
}

QStringList checkParsers(const QByteArray &bytes)
{
    QStringList broken;
    const BankFormat::BankParse bank = BankFormat::parseBankFile(bytes);
    // Broken when images come with a reason or are missing without one, or when their presence
    // does not match a fault of None.
    if (bank.images.has_value() == !bank.error.isEmpty() || bank.images.has_value() != (bank.fault == BankFormat::Fault::None))
        broken << "the bank parser's result, fault and reason disagree";
    if (bank.images && !std::all_of(bank.images->begin(), bank.images->end(), KD_Image::isValid))
        broken << "the bank parser accepted an image that is not 7-bit 169 bytes";

    const LibraryFormat::LibraryParse lib = LibraryFormat::parseLibraryFile(bytes);
    if (lib.entries.has_value() == !lib.error.isEmpty())
        broken << "the library parser's result and reason disagree";
    if (lib.entries && lib.entries->isEmpty())
        broken << "the library parser accepted a file without presets";
    // An empty list stands in for a refused file, so the loop runs only over accepted entries.
    for (const LibraryFormat::Entry &e : lib.entries.value_or(QList<LibraryFormat::Entry>())) {
        if (e.image.size() != KD_Image::Size)
            broken << "the library parser gave an image that is not 169 bytes";
        // The category is optional; when present it must lie in 0 .. Categories − 1.
        if (e.category && (*e.category < 0 || *e.category >= LibraryFormat::Categories))
            broken << QStringLiteral("the library parser gave category %1").arg(*e.category);
    }

    const BankFormat::WorkingBankParse working = BankFormat::parseWorkingBank(bytes);
    bool allRead = true;
    for (const std::optional<QByteArray> &p : working.presets) {
        allRead = allRead && p.has_value();
        if (p && !KD_Image::isValid(*p))
            broken << "the working-bank parser kept an image that is not 7-bit 169 bytes";
    }
    // A reason must appear exactly when some preset could not be read.
    if (allRead != working.error.isEmpty())
        broken << "the working-bank parser gave a reason for a whole bank, or none for a partial one";
    return broken;
}

QStringList checkLoaders(const QByteArray &bytes, const QString &folder)
{
    QStringList broken = checkParsers(bytes);
    RecordingMainWindowView view;
    A_____A::KDModel = 1;   // the default preset comes from the run's own Resources folder

    // Bank file into the user bank.
    const QString file = folder + "damaged.vkd";
    put(file, bytes);
    fillRecognisableBank();
    A_____A::VOST_PRG[50].Data = "not a preset";   // a target that is not all-valid must stay as it was
    const BankSnapshot bankBefore = userBank();
    const QStringList filesBefore = filesIn(folder);
    const bool bankLoaded = noEscape([&] { return ZZZZA::Load_Vost_File(file); }, broken, "Load_Vost_File");
    // The loader must accept exactly when the parser yields images.
    if (bankLoaded != BankFormat::parseBankFile(bytes).images.has_value())
        broken << "Load_Vost_File and the bank parser disagree";
    if (!bankLoaded && userBank() != bankBefore)
        broken << "a refused bank file changed the user bank";
    if (bankLoaded && !bankValid())
        broken << "a loaded bank holds an image that is not 7-bit 169 bytes";
    const bool loadedStatus = !view.statusHistory.filter(QStringLiteral(" Loaded: ")).isEmpty();
    if (loadedStatus != bankLoaded)
        broken << "\" Loaded: \" shown for a refused bank file, or missing after a load";

    // The folder's file list and the input must be untouched, whether the load succeeded or not.
    if (filesIn(folder) != filesBefore || !fileHolds(file, bytes))
        broken << "loading a bank file wrote a file";

    // The same bytes into the library.
    view.statusHistory.clear();
    Vost_Lib_Module::resetLibrary();
    // One preset, Kept, in category 3 gives a refused file stored content it must not disturb.
    Vost_Lib_Module::AddPresetToLibLg(fixtures::preset("Kept", 3), 3);
    const LibrarySnapshot libBefore = library();
    const bool libLoaded = noEscape([&] { return ZZZZA::Load_VostLib_File(file); }, broken, "Load_VostLib_File");
    if (libLoaded != LibraryFormat::parseLibraryFile(bytes).entries.has_value())
        broken << "Load_VostLib_File and the library parser disagree";
    if (!libLoaded && library() != libBefore)
        broken << "a refused library file changed the library";
    // The library's own rules are checked whether or not the file was accepted.
    broken << libraryBroken();
    if (!view.statusHistory.filter(QStringLiteral(" Loaded: ")).isEmpty() != libLoaded)
        broken << "\" Loaded: \" shown for a refused library file, or missing after a load";

    if (filesIn(folder) != filesBefore || !fileHolds(file, bytes))
        broken << "loading a library file wrote a file";

    // The same bytes as the working bank.
    QDir().mkpath(folder + "Kestle Dorran Editor");
    const QString working = folder + "Kestle Dorran Editor/vostkd.dat";
    put(working, bytes);
    // Each input starts without a damaged copy left by an earlier one.
    QFile::remove(working + ".damaged");
    const QStringList filesBeforeStart = filesIn(folder);
    // PreLoad_Vost returns nothing, so the lambda returns true to fit noEscape.
    noEscape([&] { Vost_File_Load_Module::PreLoad_Vost(); return true; }, broken, "PreLoad_Vost");
    if (!bankValid())
        broken << "the working bank left an image that is not 7-bit 169 bytes";
    QStringList added = filesIn(folder);
    for (const QString &f : filesBeforeStart)
        added.removeAll(f);
    // The damaged copy is the only file start-up may add.
    added.removeAll(QStringLiteral("Kestle Dorran Editor/vostkd.dat.damaged"));
    if (!added.isEmpty())
        broken << "files written besides the damaged copy: " + added.join(", ");
    if (!fileHolds(working, bytes))
        broken << "the working bank file was changed at start-up";

    return broken;
}
} // namespace corruption

/*
 * Connects the bank and library byte formats to the program's state. The writers gather images
 * from the user bank, the shown Mirrane bank, the library or the genetics top offspring, pass each
 * through forFile and write the file atomically. The readers parse a file, copy its images into
 * the bank or library, then redisplay and report. The preset clipboard keeps copies in COPX, with
 * COPY_COUNT as its fill level, and pastes them into a library category or into consecutive bank
 * slots.
 */
#include "library/LibraryFiles.h"

#include "core/AtomicFile.h"
#include "core/Dialogs.h"
#include "core/GlobalState.h"
#include "protocol/PresetState.h"
#include "core/TextResources.h"
#include "library/LibraryViews.h"
#include "params/WindowViews.h"
#include "protocol/ProtocolViews.h"
#include "library/QRN_FileM_Module.h"
#include "library/Vost_Bank.h"
#include "library/Vost_Lib_Module.h"

#include <algorithm>

namespace KD_Image {
QByteArray forFile(const QByteArray &image)
{
    if (image.size() == Size)
        return image;
    // The default preset is used only when it is itself 169 bytes; otherwise the image is padded
    // or cut as the bank writer does.
    const QByteArray def = Vost_Functions_Module::Initial_PNL();
    if (def.size() == Size)
        return def;
    QByteArray fitted = image.left(Size);
    fitted.append(QByteArray(Size - fitted.size(), '\0'));
    return fitted;
}
} // namespace KD_Image

namespace ZZZZA {
namespace {
// twoDigits(7) gives 07, while larger numbers keep all their digits.
QString twoDigits(std::int64_t n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

void replaceUserBank(const BankFormat::Images &images)
{
    for (int n = 0; n <= 99; ++n) {
        // Each slot gets a fresh Vost_Prog, so only the image bytes come from the file and every
        // other member starts at its default.
        Vost_Prog p;
        p.Data = images[n];
        A_____A::VOST_PRG[n] = p;
    }
}
} // namespace

bool Save_Settings(const QString &path, const QByteArray &content) { return AtomicFile::write(path, content); }

bool Save_Vost(const QString &path)
{
    // Each slot's bytes come from the lambda and pass through forFile, which always returns 169
    // bytes, so a short or long image never shifts the file layout.
    return AtomicFile::write(path, BankFormat::serializeBankFile(KD_Image::fileImages([](int n) { return A_____A::VOST_PRG[n]; })));
}

bool Save_MR_Vost(const QString &path)
{
    return AtomicFile::write(path, BankFormat::serializeBankFile(KD_Image::fileImages([](int n) { return MirraneView::current().MIRR_P(n); })));
}

bool Load_Vost_File(const QString &path)
{
    const BankFormat::BankParse bank = BankFormat::parseBankFile(QRN_FileM_Module::Load_File(path, MaxPresetFileSize));
    if (!bank.images) {
        // Only damaged images are reported here; a missing marker or a wrong length returns false
        // with no status.
        if (bank.fault == BankFormat::Fault::DamagedImages)
            MainWindowView::current().setStatus(QStringLiteral(" Not loaded, its preset data is damaged: ") + path);
        return false;
    }
    // The bank is replaced and redisplayed before the transmit question, so answering No still
    // leaves the loaded bank in place.
    replaceUserBank(*bank.images);
    Vost_Bank_Module::Bank_DisplayAll();
    MainWindowView::current().setStatus(QStringLiteral(" Loaded: ") + path);
    if (Dialogs::current().askYesNo(QStringLiteral("Transmit Bank Data to Dorran ?")))
        Vost_Functions_Module::TRANSMITALLFUN();
    return true;
}

QByteArray libraryRecord(const Vost_Prog &p) { return LibraryFormat::record(KD_Image::forFile(p.Data)); }

bool Save_VostLib(const QString &path)
{
    QList<QByteArray> images;
    // Categories are taken in order, each with its entries in stored order, and flattened into one
    // list.
    for (int c = 0; c < Vost_Lib_Module::Categories; ++c) {
        const int count = Vost_Lib_Module::LIB_SIZE(c);
        images.reserve(images.size() + count);
        for (int i = 0; i < count; ++i)
            images.append(KD_Image::forFile(Vost_Lib_Module::LIB_VOST(c, i).Data));
    }
    if (!AtomicFile::write(path, LibraryFormat::serializeLibraryFile(images)))
        return false;
    // The unsaved flag is cleared only after a successful write.
    Vost_Lib_Module::setChanged(false);
    return true;
}

bool Save_VostTop(const QString &path)
{
    const std::int64_t count = A_____A::TopKidsCount;
    // A count outside 0..TopKids.size() writes nothing and returns false.
    if (count < 0 || count > static_cast<std::int64_t>(A_____A::TopKids.size()))
        return false;
    QList<QByteArray> images;
    images.reserve(count);
    for (std::int64_t i = 0; i < count; ++i)
        images.append(KD_Image::forFile(A_____A::TopKids[i].Data));
    return AtomicFile::write(path, LibraryFormat::serializeLibraryFile(images));
}

bool Load_VostLib_File(const QString &path)
{
    const LibraryFormat::LibraryParse file = LibraryFormat::parseLibraryFile(QRN_FileM_Module::Load_File(path, MaxPresetFileSize));
    if (!file.entries)
        return false;
    const int current = static_cast<int>(A_____A::Cur_Cat);
    bool wasEmpty = true;
    // Computed before any entry is added, so it describes the library as it was before the load.
    for (int c = 0; c < Vost_Lib_Module::Categories; ++c)
        wasEmpty = wasEmpty && Vost_Lib_Module::LIB_SIZE(c) == 0;
    int refused = 0;
    for (const LibraryFormat::Entry &entry : *file.entries) {
        Vost_Prog p;
        p.Data = entry.image;
        // Entries without a category go to the current category Cur_Cat, and each refused add is
        // counted for the message below.
        if (!Vost_Lib_Module::AddPresetToLibLg(p, entry.category.value_or(current)))
            ++refused;
    }
    // The library now holds what the file holds: nothing unsaved, unless it held more.
    if (wasEmpty)
        Vost_Lib_Module::setChanged(false);
    Vost_Lib_Module::Libra_DispNumsInCat();
    Vost_Lib_Module::Libra_DisplayCat(current);
    MainWindowView::current().setStatus(QStringLiteral(" Loaded: ") + path);
    // With 3 refused the message begins "3 presets"; with 1 it begins "1 preset".
    if (refused > 0)
        Dialogs::current().messageBox(QString::number(refused)
                                      + (refused == 1 ? QStringLiteral(" preset") : QStringLiteral(" presets"))
                                      + QStringLiteral(" of this file could not be added to the library")
                                      + QRN_FileM_Module::EOLText()
                                      + QStringLiteral("(its category is full, or its data is damaged)."));
    return true;
}

QString factoryStatusText(int kind)
{
    switch (kind) {
    case 0: return QStringLiteral(" Loaded: Velaris Factory Presets");
    case 1: return QStringLiteral(" Loaded: Corva Factory Presets");
    case 3: return QStringLiteral(" Loaded: Corva II 3.1  Factory Presets");
    default: return QString();
    }
}

QByteArray Get_Vost_Factory(int kind)
{
    switch (kind) {
    // Each kind reads its own resource, and BankFormat picks the image bytes out of it.
    case 0: return BankFormat::factoryImages(kind, _x_vostkdVL::vostkdVL());
    case 1: return BankFormat::factoryImages(kind, _x_vostkdCV::vostkdCV());
    case 3: return BankFormat::factoryImages(kind, _x_vostkd31::vostkd31());
    default: return QByteArray();
    }
}

void Load_Vost_Factory(int kind)
{
    if (kind != 0 && kind != 1 && kind != 3)
        return;
    // An empty or short resource fails parseImages on length, which leads to the message below and
    // leaves the bank untouched.
    const BankFormat::BankParse bank = BankFormat::parseImages(Get_Vost_Factory(kind));
    if (!bank.images) {
        // Indexed by kind; entry 2 is empty and never read, because kind 2 has already returned
        // above.
        static const char *const files[] = {"vostkdVL.vkd", "vostkdCV.dat", "", "vostkd31.vkd"};
        Dialogs::current().messageBox(QStringLiteral("The factory bank file is missing or damaged:")
                                      + QRN_FileM_Module::EOLText() + QString::fromLatin1(files[kind])
                                      + QRN_FileM_Module::EOLText() + QStringLiteral("The bank was not changed."));
        return;
    }
    replaceUserBank(*bank.images);
    Vost_Bank_Module::Bank_DisplayAll();
    MainWindowView::current().setStatus(factoryStatusText(kind));
}

void COPY_PRESET(const Vost_Prog &preset)
{
    // When COPY_COUNT is negative or outside COPX, the copy is dropped without notice.
    if (COPY_COUNT < 0 || !COPX.inRange(COPY_COUNT))
        return;
    Vost_Prog copy;
    copy.Data = preset.Data;
    COPX[COPY_COUNT] = copy;
    ++COPY_COUNT;
}

void PASTE_PRESET_lib(int category)
{
    if (category < 0 || category >= Vost_Lib_Module::Categories)
        return;
    const std::int64_t n = std::min<std::int64_t>(COPY_COUNT, static_cast<std::int64_t>(COPX.size()));
    // The add runs before || is tested, so every clipboard item is tried even after one has
    // succeeded.
    bool added = false;
    // Added without a redisplay per item; the category is shown once at the end.
    for (std::int64_t i = 0; i < n; ++i)
        added = Vost_Lib_Module::AddPresetToLibLg(COPX[i], category) || added;
    if (!added)
        return;
    // The shown category is redrawn whole, while any other category only has its count label
    // updated.
    if (category == A_____A::Cur_Cat)
        Vost_Lib_Module::Libra_DisplayCat(category);
    else
        MainWindowView::current().setCategoryCount(category, Vost_Lib_Module::countText(category));
}

void PASTE_PRESET_kd(int first)
{
    if (first < 0 || first > 99)
        return;
    const std::int64_t n = std::min<std::int64_t>(COPY_COUNT, static_cast<std::int64_t>(COPX.size()));
    if (n <= 0)
        return;
    // Pasting stops at slot 99: with first 95 and 10 copied presets, last is 99, so only the first
    // 5 are pasted.
    const std::int64_t last = std::min<std::int64_t>(first + n - 1, 99);
    QString question;
    if (n == 1)
        question = QStringLiteral("Replace Preset: ") + twoDigits(first) + QLatin1Char(' ')
                   + A_____A::VOST_PRG[first].trimName() + QStringLiteral(" with  ") + COPX[0].trimName()
                   + QLatin1Char('?');
    else
        question = QStringLiteral("Replace Presets: ") + twoDigits(first) + QLatin1Char(' ')
                   + A_____A::VOST_PRG[first].trimName() + QStringLiteral("... to  ") + twoDigits(last)
                   + A_____A::VOST_PRG[last].trimName() + QLatin1Char('?');
    if (!Dialogs::current().askYesNo(question))
        return;
    int skipped = 0;
    for (std::int64_t s = first; s <= last; ++s) {
        // s - first runs from 0 to last - first, which stays below n and so inside COPX.
        const Vost_Prog entry = COPX[s - first];
        // A preset that is not exactly 169 seven-bit bytes is neither stored nor sent, and its
        // slot keeps its old data.
        if (!KD_Image::isValid(entry.Data)) {
            ++skipped;
            continue;
        }
        A_____A::VOST_PRG[s].Data = entry.Data;
        Vost_Bank_Module::Send_Write_Program(A_____A::VOST_PRG[s], 0, s);
    }
    // The bank is redisplayed once after the loop rather than once per slot.
    MainWindowView::current().DisplayBank();
    if (skipped > 0)
        MainWindowView::current().setStatus(QStringLiteral(" Not pasted: %1 empty or damaged preset%2, slot left as it was")
                                                .arg(skipped)
                                                .arg(skipped == 1 ? QString() : QStringLiteral("s")));
}

void CopyFromTopToLib()
{
    // Nothing is pasted when Win_GENE is 0 or the genetics view has no offspring rows.
    if (A_____A::Win_GENE == 0 || GeneticsView::current().topOffspringRows() <= 0) {
        Dialogs::current().okBox(QStringLiteral("Nothing to paste!"));
        return;
    }
    const int category = static_cast<int>(A_____A::Cur_Cat);
    const std::int64_t n = std::min<std::int64_t>(A_____A::TopKidsCount, static_cast<std::int64_t>(A_____A::TopKids.size()));
    Vost_Prog work;
    for (std::int64_t i = 0; i < n; ++i) {
        work.Data = A_____A::TopKids[i].Data;
        // Each copy is stamped with the current category before it is added.
        work.SetCat(category);
        Vost_Lib_Module::AddPresetToLibLg(work, category);
    }
    Vost_Lib_Module::Libra_DisplayCat(category);
    MainWindowView::current().bringToFront();
}

void MOKBox(const QString &text) { A_____A::OKselect = Dialogs::current().questionBox(text); }
} // namespace ZZZZA

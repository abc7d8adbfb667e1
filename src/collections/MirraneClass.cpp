/*
 * Keeps the bank collection on the computer: up to MaxBanks banks, each a BankSize block of Slots
 * preset images, held in DATA and BANK_NAME at indexes 0..uCount. Constructor loads the data file
 * at start or starts with one initialized bank, and saveAtQuit writes the file back unless an
 * unread file must be left alone. populate binds the two list views and fills the bank list, and
 * Select_Bank unpacks the chosen bank into MIRR_P and the preset list. Edits change MIRR_P first
 * and reach DATA only through Update_Row, while assert_BP refreshes mirr_BANK and mirr_PROG from
 * the lists before most edits.
 */
#include "collections/MirraneClass.h"

#include "collections/CollectionFiles.h"
#include "collections/CollectionFormat.h"
#include "core/AtomicFile.h"
#include "core/CategoryMenu.h"
#include "core/DamagedFile.h"
#include "core/Dialogs.h"
#include "core/FileTypes.h"
#include "core/GlobalState.h"
#include "core/Paths.h"
#include "library/LibraryFiles.h"
#include "library/LibraryViews.h"
#include "library/QRN_FileM_Module.h"
#include "params/WindowViews.h"
#include "protocol/KD_Protocol.h"
#include "protocol/Mirrane_Module.h"
#include "protocol/PairPacking.h"
#include "protocol/PresetState.h"

#include <QFileInfo>
#include <QPoint>
#include <QTimer>

#include <algorithm>

namespace FileH {
// The single collection object; MrC_EXE_AddCurrentProg checks it for null both before and after
// deferring its work.
std::unique_ptr<MirraneClass> MrC;

void createMrC()
{
    MrC = std::make_unique<MirraneClass>();
    // Construction and Constructor are separate steps; Constructor loads the data file and may
    // show a message box.
    MrC->Constructor();
}
}

namespace {
// The count in this text matches MaxBanks; change both together.
const QString FullText = QStringLiteral("The collection is full (1001 banks).");
const QString NotValidText = QStringLiteral("Not a valid bank: nothing added.");
const QString NoDefaultText = QStringLiteral("Default preset not available.");

// Replaces CR and LF with spaces so a bank name stays on one line; "A\r\nB" becomes "A  B".
QByteArray oneLine(QByteArray name)
{
    name.replace('\r', ' ');
    name.replace('\n', ' ');
    return name;
}

// add_Bank's content test: one byte of 0x80 or above refuses the whole bank.
bool allBelow0x80(const QByteArray &data)
{
    for (char c : data)
        if (quint8(c) >= 0x80)
            return false;
    return true;
}

// One preset after Vost_Prog::INITIALIZE; it fills new banks, pads partly filled banks and
// replaces initialized slots.
QByteArray initializedImage()
{
    Vost_Prog p;
    p.INITIALIZE();
    return p.Data;
}
} // namespace

// No separator is added between folder and file name, so the folder string must end with one; an
// empty folder gives an empty path, which saveAtQuit treats as a failure.
QString MirraneClass::Path_MirraneData()
{
    const QString folder = Additions_Module::Path_Pref_Folder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("rtq7mirranebanks.dat");
}

void MirraneClass::Constructor()
{
    NEW_LINE = QByteArray("\r\n");
    // Only the first Slots entries of MIRR_P are reset here.
    for (int i = 0; i < Slots; ++i)
        MIRR_P[i] = Vost_Prog{};
    const QString path = Path_MirraneData();
    // A file that parses replaces the collection and ends start-up here.
    if (PreLoad_MIRRANE(path))
        return;
    // A failed PreLoad_MIRRANE changes no bank and uCount is still -1, so this becomes bank 1 of
    // an empty collection.
    EXE_AddInitializedBank();
    const QFileInfo info(path);
    // No notice when AtomicFile::occupied reports nothing at the path, or when the file is empty;
    // both count as a fresh start.
    if (!AtomicFile::occupied(path) || (info.isFile() && info.size() == 0))
        return;
    // Kept before the quit's save can replace it (or left as it is), and the user is told once.
    const KD_DataFiles::UnreadFile unread = KD_DataFiles::keepUnread(
        path, FileH::MaxBinaryFile, QStringLiteral("The saved bank collection"),
        QStringLiteral("The saved bank collection could not be read; it starts again with one bank of initialized presets."),
        QStringLiteral("It starts again with one bank of initialized presets"), QRN_FileM_Module::EOLText());
    // When leaveAsIs is set, saveAtQuit returns without writing, so the unread file survives the
    // quit.
    keepDataFile_ = unread.leaveAsIs;
    Dialogs::current().messageBox(unread.notice);
}

bool MirraneClass::saveAtQuit()
{
    // True without writing keeps the file as it is; an empty path is a failure, and with no banks
    // PreSave_MIRRANE writes nothing and returns true.
    if (keepDataFile_)
        return true;
    const QString path = Path_MirraneData();
    if (path.isEmpty())
        return false;
    return PreSave_MIRRANE(path);
}

bool MirraneClass::PreLoad_MIRRANE(const QString &path)
{
    const CollectionFormat::Parsed parsed = CollectionFormat::parse(FileH::Load_Binary_File(path));
    // Recorded even when parsing fails, so menu_FileLoadBankCollectionFile can explain an
    // oversized file apart from other refusals.
    overLimit_ = parsed.overLimit;
    if (!parsed.collection)
        return false;
    const CollectionFormat::Collection &c = *parsed.collection;
    // Old banks are cleared only after a successful parse, so a refused file leaves the collection
    // as it was.
    clearBanks();
    // c.names is read at every bank index, so it must be at least as long as c.banks; three banks
    // give uCount 2.
    uCount = int(c.banks.size()) - 1;
    for (int i = 0; i <= uCount; ++i) {
        DATA[i] = c.banks[i];
        BANK_NAME[i] = c.names[i];
    }
    return true;
}

bool MirraneClass::PreSave_MIRRANE(const QString &path)
{
    // With no banks nothing is written, and any existing file stays as it is.
    if (uCount < 0)
        return true;
    CollectionFormat::Collection c;
    c.banks.reserve(uCount + 1);
    c.names.reserve(uCount + 1);
    for (int i = 0; i <= uCount; ++i) {
        c.banks.append(DATA[i]);
        c.names.append(BANK_NAME[i]);
    }
    return ZZZZA::Save_Settings(path, CollectionFormat::serialize(c));
}

void MirraneClass::clearBanks()
{
    // Clears all MaxBanks entries, not just 0..uCount; the lists are untouched, so callers
    // repopulate afterwards.
    for (int i = 0; i < MaxBanks; ++i) {
        DATA[i].clear();
        BANK_NAME[i].clear();
    }
    uCount = -1;
}

MirraneClass::AddResult MirraneClass::add_Bank(const QByteArray &data, const QByteArray &name)
{
    // The checks run in this order, so a block of the wrong length reports WrongLength even when
    // the collection is full.
    if (data.size() != BankSize)
        return AddResult::WrongLength;
    if (uCount + 1 >= MaxBanks)
        return AddResult::Full;
    if (!allBelow0x80(data))
        return AddResult::NotValid;
    ++uCount;
    DATA[uCount] = data;
    // Names shorter than 3 bytes become the bank's 1-based number: with uCount 4, adding "ab"
    // gives the name "5".
    BANK_NAME[uCount] = name.size() >= 3 ? oneLine(name) : QByteArray::number(uCount + 1);
    if (LIST_BANK) {
        // The row number comes from the list's row count, which equals uCount + 1 only while the
        // list shows the whole collection.
        LIST_BANK->addRow({QString::number(LIST_BANK->rowCount() + 1) + QLatin1Char('.'), QString::fromUtf8(BANK_NAME[uCount])});
        LIST_BANK->selectOnly(LIST_BANK->rowCount() - 1);
        Select_Bank();
        // Select_Bank restores the old preset row; this then moves the selection to slot 0 of the
        // new bank.
        if (LIST_PROG)
            LIST_PROG->selectOnly(0);
        mirr_BANK = LIST_BANK->listIndex();
        mirr_PROG = LIST_PROG ? LIST_PROG->listIndex() : -1;
    }
    return AddResult::Added;
}

bool MirraneClass::reportAdd(AddResult result)
{
    if (result == AddResult::Full)
        Dialogs::current().messageBox(FullText);
    else if (result == AddResult::NotValid)
        Dialogs::current().messageBox(NotValidText);
    // WrongLength shows no message and lets a loop go on; Full and NotValid show their message and
    // return false, so menu_LoadFromGeneticsTopOffSpring stops.
    return result == AddResult::Added || result == AddResult::WrongLength;
}

QByteArray MirraneClass::get_prgData(int bank, int preset) const
{
    // Out-of-range indexes or a bank of the wrong size give an empty array.
    if (bank < 0 || bank > uCount || preset < 0 || preset >= Slots || DATA[bank].size() != BankSize)
        return {};
    // Slot n starts at n * ImageSize, so slot 2 starts at 2 * ImageSize; the slice stays inside
    // the bank only while Slots * ImageSize is at most BankSize.
    return DATA[bank].sliced(preset * KD_Pack::ImageSize, KD_Pack::ImageSize);
}

void MirraneClass::set_prgData(int bank, int preset, const QByteArray &image)
{
    // Bad indexes or an image that fails isWholeImage are ignored without notice.
    if (bank < 0 || bank > uCount || preset < 0 || preset >= Slots || DATA[bank].size() != BankSize
        || !KD_Pack::isWholeImage(image))
        return;
    DATA[bank].replace(preset * KD_Pack::ImageSize, KD_Pack::ImageSize, image);
}

// ---- lists ----

void MirraneClass::populate(MirraneListView *bankList, MirraneListView *presetList)
{
    // The lists are stored even when null; a null LIST_BANK makes add_Bank and the other list
    // updates skip their list work.
    LIST_BANK = bankList;
    LIST_PROG = presetList;
    if (!LIST_BANK)
        return;
    LIST_BANK->removeAllRows();
    for (int n = 0; n <= uCount; ++n)
        LIST_BANK->addRow({QString::number(n + 1) + QLatin1Char('.'), QString::fromUtf8(BANK_NAME[n])});
    // With mirr_BANK -1 and three rows, this selects row -1, Select_Bank returns early, and the
    // fallback below selects row 0. Out-of-range indexes clear the selection and empty the preset
    // list.
    if (mirr_BANK < LIST_BANK->rowCount()) {
        LIST_BANK->selectOnly(mirr_BANK);
        Select_Bank();
    } else {
        LIST_BANK->selectOnly(-1);
        if (LIST_PROG) {
            LIST_PROG->removeAllRows();
            LIST_PROG->selectOnly(-1);
        }
    }
    if (LIST_PROG && mirr_PROG < LIST_PROG->rowCount())
        LIST_PROG->selectOnly(mirr_PROG);
    // The cached indexes are read back from the lists, so they match what is shown.
    mirr_BANK = LIST_BANK->listIndex();
    mirr_PROG = LIST_PROG ? LIST_PROG->listIndex() : -1;
    if (mirr_BANK < 0 && LIST_BANK->rowCount() > 0) {
        LIST_BANK->selectOnly(0);
        Select_Bank();
    }
}

void MirraneClass::Select_Bank()
{
    if (!LIST_BANK || LIST_BANK->rowCount() == 0 || !LIST_PROG)
        return;
    mirr_BANK = LIST_BANK->listIndex();
    if (mirr_BANK < 0 || mirr_BANK > uCount || DATA[mirr_BANK].size() != BankSize)
        return;
    LIST_PROG->removeAllRows();
    for (int s = 0; s < Slots; ++s) {
        MIRR_P[s].Data = get_prgData(mirr_BANK, s);
        // Slot numbers are zero-based and three digits wide ("007"), while bank numbers count from
        // 1.
        LIST_PROG->addRow({QStringLiteral("%1").arg(s, 3, 10, QLatin1Char('0')), MIRR_P[s].name(), MIRR_P[s].Category()});
    }
    LIST_PROG->selectOnly(mirr_PROG);
    mirr_BANK = LIST_BANK->listIndex();
    mirr_PROG = LIST_PROG->listIndex();
}

bool MirraneClass::assert_BP()
{
    // Most edit commands call this first because they index MIRR_P by mirr_PROG; true only when
    // both a bank and a preset are selected.
    mirr_BANK = LIST_BANK ? LIST_BANK->listIndex() : -1;
    mirr_PROG = LIST_PROG ? LIST_PROG->listIndex() : -1;
    return mirr_BANK >= 0 && mirr_PROG >= 0;
}

// ---- collection files ----

bool MirraneClass::File_Save_Set()
{
    if (!ACTIVE)
        return false;
    const KD_FileType &type = KD_FileTypes::BankCollection();
    // A cancelled dialog returns false, and callers treat false as "stop", so a cancelled save
    // also cancels a load or a new collection.
    const QString path = FileH::Dialog_Save(QStringLiteral("Save Preset Banks Collection"), type.filter(), QString());
    if (path.isEmpty())
        return false;
    if (uCount < 0)
        return false;
    if (!PreSave_MIRRANE(path)) {
        FileH::reportWriteFailure(path);
        return false;
    }
    return true;
}

void MirraneClass::menu_FileLoadBankCollectionFile()
{
    if (!ACTIVE)
        return;
    // The user is asked only when there are banks; Yes followed by a failed or cancelled save
    // stops the load.
    if (uCount >= 0) {
        const Dialogs::YesNoCancel answer = Dialogs::current().askYesNoCancel(QStringLiteral("Save Current Collection?"));
        if (answer == Dialogs::YesNoCancel::Cancel)
            return;
        if (answer == Dialogs::YesNoCancel::Yes && !File_Save_Set())
            return;
    }
    const QString path = FileH::Dialog_Load(QStringLiteral("Load Program Banks Collection"), KD_FileTypes::BankCollection().filter(), QString());
    if (path.isEmpty())
        return;
    // A refused file leaves the collection unchanged; only the over-limit case gets its own
    // message.
    if (!PreLoad_MIRRANE(path)) {
        if (overLimit_)
            Dialogs::current().messageBox(QStringLiteral("This collection file holds more than 1001 banks and was not loaded."));
        return;
    }
    // Refills both lists with the loaded banks, keeping the selection where it is still in range.
    populate(LIST_BANK, LIST_PROG);
}

// ---- adding, renaming and removing banks ----

void MirraneClass::menu_LoadBankFromFromFile()
{
    if (!ACTIVE)
        return;
    const QString path = FileH::Dialog_Load(QStringLiteral("Load ") + NewRejModule::SYNTH_NAME + QStringLiteral(" Program Banks"),
                                            KD_FileTypes::ApplicationVostvkd().filter(), QString());
    if (path.isEmpty())
        return;
    const QByteArray content = FileH::Load_Binary_File(path);
    // The file name, extension included, becomes the bank name.
    const QByteArray name = QFileInfo(path).fileName().toUtf8();
    // A file of exactly BankSize bytes is one bank; otherwise the bank is the BankSize bytes right
    // after the marker. With the marker at offset 10, the bank starts at 22, so the file needs at
    // least 22 + BankSize bytes.
    if (content.size() == BankSize) {
        (void)reportAdd(add_Bank(content, name));
        return;
    }
    static constexpr QByteArrayView marker("KDPresetBnk>");
    const qsizetype at = content.indexOf(marker);
    if (at < 0 || content.size() - (at + marker.size()) < BankSize)
        return;
    (void)reportAdd(add_Bank(content.sliced(at + marker.size(), BankSize), name));
}

void MirraneClass::menu_LoadFromProgramBank(int)
{
    if (!ACTIVE)
        return;
    QByteArray bank;
    bank.reserve(BankSize);
    // If any of these images has another length, add_Bank returns WrongLength and nothing is
    // added, with no message.
    for (int i = 0; i < Slots; ++i)
        bank.append(A_____A::VOST_PRG[i].Data);
    (void)reportAdd(add_Bank(bank, (NewRejModule::SYNTH_NAME + QStringLiteral(" Bank")).toUtf8()));
}

void MirraneClass::menu_LoadFromGeneticsTopOffSpring()
{
    if (!ACTIVE)
        return;
    // TopKidsCount 250 gives three banks: 100, 100, and 50 kids plus 50 fillers, named "Top
    // Offspring 1" to "3"; with 0 the loop runs once and builds one bank of fillers only.
    const int count = int(std::clamp<std::int64_t>(A_____A::TopKidsCount, 0, 20001));
    const QByteArray fill = initializedImage();
    int group = 0;
    for (int start = 0; start < count || (count == 0 && start == 0); start += Slots) {
        ++group;
        QByteArray bank;
        bank.reserve(BankSize);
        const int end = std::min(start + Slots, count);
        for (int i = start; i < end; ++i)
            bank.append(A_____A::TopKids[i].Data);
        if (end - start < Slots) {
            // The filler is checked only when a bank needs padding.
            if (!KD_Pack::isWholeImage(fill)) {
                Dialogs::current().messageBox(NoDefaultText);
                return;
            }
            for (int i = end - start; i < Slots; ++i)
                bank.append(fill);
        }
        if (!reportAdd(add_Bank(bank, (QStringLiteral("Top Offspring ") + QString::number(group)).toUtf8())))
            return;
    }
}

// The image is not checked here; an image of the wrong length makes add_Bank return WrongLength,
// so nothing is added and no message is shown.
void MirraneClass::EXE_AddInitializedBank()
{
    const QByteArray image = initializedImage();
    QByteArray bank;
    bank.reserve(BankSize);
    for (int i = 0; i < Slots; ++i)
        bank.append(image);
    (void)reportAdd(add_Bank(bank, QByteArrayLiteral("INITIAL PROGRAMS")));
}

void MirraneClass::menu_EditAddIntializedbank()
{
    if (ACTIVE)
        EXE_AddInitializedBank();
}

void MirraneClass::menu_EditNewCollection()
{
    // This runs outside the mirrane view too; it always asks, but saves only when there are banks,
    // and ends with a collection of one initialized bank.
    const Dialogs::YesNoCancel answer = Dialogs::current().askYesNoCancel(QStringLiteral("Save Current Collection?"));
    if (answer == Dialogs::YesNoCancel::Cancel)
        return;
    if (answer == Dialogs::YesNoCancel::Yes && uCount >= 0 && !File_Save_Set())
        return;
    clearBanks();
    EXE_AddInitializedBank();
    populate(LIST_BANK, LIST_PROG);
}

void MirraneClass::menu_EditClearBank()
{
    if (!ACTIVE || !LIST_BANK)
        return;
    const int i = LIST_BANK->listIndex();
    if (i < 0 || i > uCount)
        return;
    // Removes the bank and shifts later ones down: with uCount 3, removing index 1 moves 2 to 1
    // and 3 to 2, clears 3 and leaves uCount 2.
    for (int k = i; k < uCount; ++k) {
        DATA[k] = DATA[k + 1];
        BANK_NAME[k] = BANK_NAME[k + 1];
    }
    DATA[uCount].clear();
    BANK_NAME[uCount].clear();
    --uCount;
    populate(LIST_BANK, LIST_PROG);
    if (LIST_BANK && LIST_BANK->rowCount() > 0) {
        // Selects the bank that moved into the removed index, or the first bank when the last one
        // was removed.
        LIST_BANK->selectOnly(i <= uCount ? i : 0);
        Select_Bank();
    }
}

void MirraneClass::EXE_renameMirraneBank(int row)
{
    if (!ACTIVE || !LIST_BANK || LIST_BANK->listIndex() < 0 || row < 0 || row > uCount)
        return;
    // The name is read from the list's edited cell at this row; any selected bank is enough to
    // pass the check above.
    BANK_NAME[row] = oneLine(LIST_BANK->cell(row, 1).toUtf8());
}

// ---- the shown bank and its presets ----

namespace {
void notPasted(int count)
{
    // A message only when something was refused, using the plural for any count other than 1.
    if (count > 0)
        Dialogs::current().messageBox(QStringLiteral("Not pasted: %1 empty or damaged preset%2, slot left as it was")
                                          .arg(count)
                                          .arg(count == 1 ? QString() : QStringLiteral("s")));
}
} // namespace

namespace Mirrane_Module {
// EXE_ChangeCategory treats a negative result as a cancel.
int PopAssignCat() { return CategoryMenu::choose(); }
}

QList<int> MirraneClass::get_Selected()
{
    if (!assert_BP())
        return {};
    return LIST_PROG->selectedRows();
}

void MirraneClass::Update_Row(int row)
{
    // The only path from MIRR_P back to DATA: it refreshes the name and category cells, then
    // writes the image into the shown bank.
    if (!assert_BP() || row < 0 || row >= Slots)
        return;
    LIST_PROG->setCell(row, 1, MIRR_P[row].name());
    LIST_PROG->setCell(row, 2, MIRR_P[row].Category());
    set_prgData(mirr_BANK, row, MIRR_P[row].Data);
}

QString MirraneClass::String_MirraneRange(int first, int last) const
{
    first = std::clamp(first, 0, Slots - 1);
    last = std::clamp(last, 0, Slots - 1);
    // Numbers are 1-based: (4, 5) gives "5  A and 6  B" and (4, 9) gives "5  A... to 10  F"; a
    // single slot is not trimmed.
    const auto text = [this](int s) { return QString::number(s + 1) + QStringLiteral("  ") + MIRR_P[s].trimName(); };
    if (first == last)
        return text(first);
    if (last == first + 1)
        return text(first).trimmed() + QStringLiteral(" and ") + text(last).trimmed();
    return text(first).trimmed() + QStringLiteral("... to ") + text(last).trimmed();
}

void MirraneClass::EXE_CopyFromMirrane()
{
    if (!assert_BP())
        return;
    // The copy buffer is refilled with the selected slots in row order; there is no ACTIVE check,
    // so copying works in the factory view too.
    ZZZZA::COPY_COUNT = 0;
    for (int row = 0; row < LIST_PROG->rowCount() && row < Slots; ++row)
        if (LIST_PROG->Selected(row))
            ZZZZA::COPY_PRESET(MIRR_P[row]);
    MainWindowView::current().setBankPasteEnabled(true);
    MainWindowView::current().setLibraryPasteEnabled(true);
}

void MirraneClass::EXE_PasteToMirrane()
{
    if (!ACTIVE || !assert_BP() || ZZZZA::COPY_COUNT <= 0)
        return;
    // Pasting starts at the current slot and fills slots one after another, ending after slot 99:
    // from 97 with 5 copied, only 97 to 99 are written.
    int t = mirr_PROG;
    int refused = 0;
    for (int j = 0; j < ZZZZA::COPY_COUNT && t <= 99; ++j, ++t) {
        const Vost_Prog entry = ZZZZA::COPX[j];
        if (!KD_Pack::isWholeImage(entry.Data)) {
            // A refused entry still takes up its slot, which stays as it was.
            ++refused;
            continue;
        }
        MIRR_P[t].Data = entry.Data;
        Update_Row(t);
    }
    LIST_PROG->selectOnly(mirr_PROG);
    // The selection becomes every slot the paste went through.
    for (int r = mirr_PROG; r < t; ++r)
        LIST_PROG->addToSelection(r);
    (void)assert_BP();
    notPasted(refused);
}

void MirraneClass::EXE_InitializeMirrane()
{
    if (!ACTIVE || !assert_BP())
        return;
    const QByteArray image = initializedImage();
    if (!KD_Pack::isWholeImage(image)) {
        Dialogs::current().messageBox(NoDefaultText);
        return;
    }
    int n = 0;
    // Every selected slot gets the image, and the selection is then rebuilt as a block of n rows
    // starting at the current row.
    for (int s = 0; s < Slots; ++s) {
        if (!LIST_PROG->Selected(s))
            continue;
        MIRR_P[s].Data = image;
        Update_Row(s);
        ++n;
    }
    const int first = mirr_PROG;
    LIST_PROG->selectOnly(first);
    for (int r = first; r < first + n; ++r)
        LIST_PROG->addToSelection(r);
    (void)assert_BP();
}

void MirraneClass::EXE_renameMirraneRow(int row)
{
    if (row < 0 || row >= Slots || !LIST_PROG)
        return;
    // The name goes into MIRR_P; it reaches DATA only in the mirrane view with a bank selected, so
    // in the factory view it changes MIRR_P alone.
    MIRR_P[row].SetName(LIST_PROG->cell(row, 1));
    if (ACTIVE && LIST_BANK && LIST_BANK->listIndex() >= 0)
        Update_Row(row);
}

void MirraneClass::EXE_ChangeCategory()
{
    if (!ACTIVE || !assert_BP())
        return;
    const int c = Mirrane_Module::PopAssignCat();
    if (c < 0)
        return;
    // Only the current slot gets the category, not the rest of the selection.
    MIRR_P[mirr_PROG].SetCat(c);
    Update_Row(mirr_PROG);
    LIST_PROG->selectOnly(mirr_PROG);
    (void)assert_BP();
}

bool MirraneClass::EXE_AddCurrentProg(const QString &name, std::int64_t category, bool ask)
{
    Vost_Prog current;
    // Captures the current panel values as an image.
    current.AddCurrent();
    return addImage(current.Data, name, category, ask);
}

bool MirraneClass::addImage(const QByteArray &image, const QString &name, std::int64_t category, bool ask)
{
    if (!ACTIVE)
        return false;
    if (ask) {
        if (!LIST_BANK || LIST_BANK->rowCount() == 0) {
            Dialogs::current().messageBox(QStringLiteral("No banks avaiable!"));
            return false;
        }
        // With ask, missing banks or a missing destination get a message; without ask, they return
        // false silently.
        if (mirr_BANK < 0 || mirr_PROG < 0) {
            Dialogs::current().messageBox(QStringLiteral("Select Preset destination."));
            return false;
        }
    } else if (mirr_BANK < 0 || mirr_PROG < 0) {
        return false;
    }
    if (mirr_PROG >= Slots || mirr_BANK > uCount || !LIST_PROG)
        return false;
    if (ask) {
        Vost_Prog def;
        def.INITIALIZE();
        const QString target = MIRR_P[mirr_PROG].trimName();
        // A slot whose name equals the initialized preset's name, ignoring case, is replaced
        // without asking; any other answer than Yes stops.
        if (def.name().compare(target, Qt::CaseInsensitive) != 0
            && Dialogs::current().askYesNoCancel(QStringLiteral("Replace ") + target + QStringLiteral("?"))
                   != Dialogs::YesNoCancel::Yes)
            return false;
    }
    Vost_Prog p;
    p.Data = image;
    if (!KD_Pack::isWholeImage(p.Data))
        return false;
    // The name and category are set on a copy, and the result goes into the slot.
    p.SetName(name);
    p.SetCat(category);
    MIRR_P[mirr_PROG].Data = p.Data;
    Update_Row(mirr_PROG);
    LIST_PROG->selectOnly(mirr_PROG);
    (void)assert_BP();
    return true;
}

void MirraneClass::Send_and_edit()
{
    // The current slot is sent only when its OK() holds.
    if (assert_BP() && mirr_PROG < Slots && MIRR_P[mirr_PROG].OK())
        KD_Module::Transmit_Panel(MIRR_P[mirr_PROG].Data);
}

void MirraneClass::construct_PROG_Popmenu(int x, int y)
{
    if (!assert_BP() || mirr_PROG >= Slots)
        return;
    const QList<int> sel = get_Selected();
    if (sel.isEmpty())
        return;
    const QString n = MIRR_P[mirr_PROG].name();
    QStringList items;
    QList<int> commands;
    const auto add = [&](const QString &text, int command) { items << text; commands << command; };
    // Outside the mirrane view the menu holds only Copy; items and commands grow in step so an
    // index picks both.
    if (ACTIVE)
        add(QStringLiteral("Add Current Preset "), 5);
    add(sel.size() == 1 ? QStringLiteral("Copy ") + n : QStringLiteral("Copy: ") + String_MirraneRange(sel.first(), sel.last()), 1);
    if (ACTIVE) {
        if (ZZZZA::COPY_COUNT > 0) {
            const QString first = ZZZZA::COPX[0].trimName();
            add(ZZZZA::COPY_COUNT == 1 ? QStringLiteral("Paste ") + first
                                         : QStringLiteral("Paste ") + first + QStringLiteral("...")
                                               + ZZZZA::COPX[ZZZZA::COPY_COUNT - 1].trimName(),
                2);
        }
        // The separator has command 0, so choosing it does nothing.
        add(QStringLiteral("-"), 0);
        add(sel.size() == 1 ? QStringLiteral("Initialize ") + n
                            : QStringLiteral("Initialize: ") + String_MirraneRange(sel.first(), sel.last()),
            4);
    }
    const int chosen = Dialogs::current().popupMenuAt(items, QPoint(x, y));
    // A negative index means the menu was cancelled.
    if (chosen >= 0 && chosen < commands.size() && commands[chosen] > 0)
        EXE_PROG_menu(commands[chosen]);
}

void MirraneClass::EXE_PROG_menu(int command)
{
    if (!assert_BP())
        return;
    switch (command) {
    case 1: EXE_CopyFromMirrane(); break;
    case 2: EXE_PasteToMirrane(); break;
    case 3: EXE_ChangeName(); break;
    case 4: EXE_InitializeMirrane(); break;
    // Command 5 requests a dump through Mirrane_Module rather than adding anything directly.
    case 5: Mirrane_Module::req_DUMP_toMIRR(); break;
    default: break;
    }
}

void MirraneClass::menu_EditAddCurrentProgram() { Mirrane_Module::req_DUMP_toMIRR(); }

// ---- drag buffer ----

namespace {
// Drops are accepted only from these tags, and DRAG_CANCEL also refuses the collection's own tag.
const QStringList dragTags{QStringLiteral("drag kids"), QStringLiteral("top kid"), QStringLiteral("top main lib"),
                           QStringLiteral("top main prg"), QStringLiteral("drag mirr")};
} // namespace

bool MirraneClass::drag_Add_Program(const Vost_Prog &prog, bool reset)
{
    // The first program of a drag passes reset true to empty the buffer; each later one appends.
    if (reset)
        DRAG_COUNT = 0;
    if (DRAG_COUNT >= DragMax)
        return false;
    Vost_Prog copy;
    // The copy keeps only Data.
    copy.Data = prog.Data;
    DRAG[DRAG_COUNT++] = copy;
    return true;
}

bool MirraneClass::DRAG_CANCEL(const QString &tag, const QString &ownTag) const
{
    // An empty buffer refuses any drop.
    return DRAG_COUNT == 0 || tag == ownTag || !dragTags.contains(tag);
}

void MirraneClass::EXE_drag_ToMirrane()
{
    if (!ACTIVE)
        return;
    if (!assert_BP()) {
        Dialogs::current().messageBox(QStringLiteral("Select destination."));
        return;
    }
    if (DRAG_COUNT == 0 || mirr_PROG >= Slots)
        return;
    const int m = mirr_PROG;
    const auto slot = [this](int s) { return QStringLiteral("%1 ").arg(s, 2, 10, QLatin1Char('0')) + MIRR_P[s].trimName(); };
    QString question = QStringLiteral("Replace: ") + slot(m);
    if (DRAG_COUNT != 1)
        question += QStringLiteral("...  ...") + slot(std::min(m + DRAG_COUNT - 1, Slots - 1));
    if (!Dialogs::current().askYesNo(question + QStringLiteral("?")))
        return;
    int refused = 0;
    // Programs past the last slot are dropped, and refused ones leave their slot as it was.
    for (int i = 0; i < DRAG_COUNT && m + i < Slots; ++i) {
        if (!KD_Pack::isWholeImage(DRAG[i].Data)) {
            ++refused;
            continue;
        }
        MIRR_P[m + i].Data = DRAG[i].Data;
        Update_Row(m + i);
    }
    // The buffer is emptied after a drop but kept when the user answers No.
    DRAG_COUNT = 0;
    notPasted(refused);
}

// ---- export and send ----

void MirraneClass::menu_ExportBank(int)
{
    QString suggested = NewRejModule::SYNTH_NAME + QStringLiteral(" Bank");
    // The suggested file name is the factory set's name in the factory view, the bank's name in
    // the mirrane view, or the default name otherwise.
    if (!ACTIVE && !factoryShown.isEmpty())
        suggested = factoryShown;
    else if (ACTIVE && uCount >= 0 && mirr_BANK >= 0 && mirr_BANK <= uCount)
        suggested = QString::fromUtf8(BANK_NAME[mirr_BANK]);
    // Export needs all Slots images whole, checked before the dialog opens.
    for (int j = 0; j < Slots; ++j) {
        if (!KD_Pack::isWholeImage(MIRR_P[j].Data)) {
            Dialogs::current().messageBox(QStringLiteral("Program Bank not complete!"));
            return;
        }
    }
    const KD_FileType &syx = KD_FileTypes::ApplicationVostSyx();
    const KD_FileType &vkd = KD_FileTypes::ApplicationVostvkd();
    const QString path = FileH::Dialog_Save(QStringLiteral("Save ") + NewRejModule::SYNTH_NAME + QStringLiteral(" Preset Bank"),
                                            KD_FileTypes::joinFilters({&syx, &vkd}), suggested);
    if (path.isEmpty())
        return;
    bool ok = false;
    // A ".vkd" extension picks Save_MR_Vost; any other extension gets the slots' Format_Preset
    // texts joined together.
    if (path.endsWith(QStringLiteral(".vkd"), Qt::CaseInsensitive)) {
        ok = ZZZZA::Save_MR_Vost(path);
    } else {
        QByteArray content;
        content.reserve(Slots * 388);
        for (int j = 0; j < Slots; ++j)
            content.append(MIRR_P[j].Format_Preset(j));
        ok = QRN_FileM_Module::Save_File(path, content);
    }
    if (!ok)
        FileH::reportWriteFailure(path);
}

// ---- the factory view ----

QString MirraneClass::factoryName(int row)
{
    // These names match the rows Change_FactoryList loads.
    switch (row) {
    case 0: return QStringLiteral("Velaris Factory Bank Presets");
    case 1: return QStringLiteral("Corva Factory Bank Presets");
    case 2: return QStringLiteral("Corva II 3.1 Factory Presets");
    default: return {};
    }
}

void MirraneClass::Change_FactoryList(int row)
{
    // Does nothing while A_____A::GONOT is set.
    if (A_____A::GONOT || row < 0 || row > 2)
        return;
    // List rows map to Get_Vost_Factory kinds, with row 2 asking for kind 3.
    const int kinds[] = {0, 1, 3};
    const QByteArray text = ZZZZA::Get_Vost_Factory(kinds[row]);
    // Only one image's length is required; mid gives shorter or empty data for slots past the end
    // of the text.
    if (text.size() < KD_Pack::ImageSize)
        return;
    factoryRow = row;
    factoryShown = factoryName(row);
    if (LIST_PROG)
        LIST_PROG->removeAllRows();
    for (int i = 0; i < Slots; ++i) {
        // MIRR_P is overwritten but DATA is not, so a collection bank has to be selected again to
        // be shown.
        MIRR_P[i] = Vost_Prog{};
        MIRR_P[i].setData(text.mid(i * KD_Pack::ImageSize, KD_Pack::ImageSize));
        if (LIST_PROG)
            LIST_PROG->addRow({QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')), MIRR_P[i].name(), MIRR_P[i].Category()});
    }
    if (LIST_PROG)
        LIST_PROG->selectOnly(0);
    mirr_BANK = LIST_BANK ? LIST_BANK->listIndex() : -1;
    mirr_PROG = LIST_PROG ? LIST_PROG->listIndex() : -1;
}

void MirraneClass::menu_MIDIDumpBanktoBank(int) { TransmitWindowView::current().ShowTransMirr(); }

// ---- the received edit buffer ----

bool FileH::MrC_EXE_AddCurrentProg(const QString &name, std::int64_t category, bool ask)
{
    if (!MrC)
        return false;
    // The panel is packed now, so later panel changes don't affect what gets stored.
    const QByteArray image = KD_Module::PackVost();
    // The store runs from the event loop, and MrC is checked again because it may be gone by then;
    // the true return means the store was queued, not that it was done.
    QTimer::singleShot(0, [image, name, category, ask] {
        if (MrC)
            (void)MrC->addImage(image, name, category, ask);
    });
    return true;
}

#include "library/LibraryFiles.h"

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
#include "protocol/PairPacking.h"

#include <algorithm>

namespace KD_Image {
bool isSevenBit(const QByteArray &bytes)
{
    return std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return (static_cast<unsigned char>(c) & 0x80) == 0; });
}

bool isValid(const QByteArray &image) { return KD_Pack::isWholeImage(image); }

QByteArray forFile(const QByteArray &image)
{
    if (image.size() == Size)
        return image;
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
QString twoDigits(std::int64_t n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The images of a bank body, only when all 100 are 7-bit.
bool bankImagesUsable(const QByteArray &body) { return KD_Image::isSevenBit(body.left(KD_Image::BankImages)); }

void replaceUserBank(const QByteArray &images)
{
    for (int n = 0; n <= 99; ++n) {
        Vost_Prog p;
        p.Data = images.mid(n * KD_Image::Size, KD_Image::Size);
        A_____A::VOST_PRG[n] = p;
    }
}
} // namespace

bool Save_Settings(const QString &path, const QByteArray &content) { return QRN_FileM_Module::Save_File(path, content); }

bool Save_Vost(const QString &path)
{
    return QRN_FileM_Module::Save_File(path, BankMarker + KD_Image::bankBody([](int n) { return A_____A::VOST_PRG[n]; }));
}

bool Save_MR_Vost(const QString &path)
{
    return QRN_FileM_Module::Save_File(path, BankMarker + KD_Image::bankBody([](int n) { return MirraneView::current().MIRR_P(n); }));
}

bool Load_Vost_File(const QString &path)
{
    const QByteArray content = QRN_FileM_Module::Load_File(path);
    const qsizetype at = content.indexOf(BankMarker);
    if (at < 0)
        return false;
    const qsizetype bodyStart = at + BankMarker.size();
    if (content.size() - bodyStart != KD_Image::BankBody)
        return false;
    const QByteArray body = content.mid(bodyStart);
    if (!bankImagesUsable(body)) {
        MainWindowView::current().setStatus(QStringLiteral(" Not loaded, its preset data is damaged: ") + path);
        return false;
    }
    replaceUserBank(body);
    Vost_Bank_Module::Bank_DisplayAll();
    MainWindowView::current().setStatus(QStringLiteral(" Loaded: ") + path);
    if (Dialogs::current().askYesNo(QStringLiteral("Transmit Bank Data to Dorran ?")))
        Vost_Functions_Module::TRANSMITALLFUN();
    return true;
}

QByteArray libraryRecord(const Vost_Prog &p)
{
    Vost_Prog written;
    written.Data = KD_Image::forFile(p.Data);
    QByteArray r = written.Data;
    r += "ItemName";
    r += QRN_FileM_Module::NameStr(written.name().toLatin1(), 13);
    r += "nnnnnmmmm";
    r += static_cast<char>(written.GetCat());
    return r;
}

bool Save_VostLib(const QString &path)
{
    QByteArray content = LibraryMarker;
    for (int c = 0; c < Vost_Lib_Module::Categories; ++c) {
        const int count = Vost_Lib_Module::LIB_SIZE(c);
        content.reserve(content.size() + count * KD_Image::RecordSize);
        for (int i = 0; i < count; ++i)
            content += libraryRecord(Vost_Lib_Module::LIB_VOST(c, i));
    }
    return QRN_FileM_Module::Save_File(path, content);
}

bool Save_VostTop(const QString &path)
{
    const std::int64_t count = A_____A::TopKidsCount;
    if (count < 0 || count > static_cast<std::int64_t>(A_____A::TopKids.size()))
        return false;
    QByteArray content = LibraryMarker;
    for (std::int64_t i = 0; i < count; ++i)
        content += libraryRecord(A_____A::TopKids[i]);
    return QRN_FileM_Module::Save_File(path, content);
}

bool Load_VostLib_File(const QString &path)
{
    const QByteArray content = QRN_FileM_Module::Load_File(path);
    qsizetype at = content.indexOf(LibraryMarker);
    const bool libraryMarker = at >= 0;
    if (!libraryMarker)
        at = content.indexOf(BankMarker);
    if (at < 0)
        return false;
    const qsizetype bodyStart = at + 12;
    const qsizetype bodySize = content.size() - bodyStart;
    if (bodySize <= 0)
        return false;
    const bool bankLayout = !libraryMarker && bodySize == KD_Image::BankBody;
    if (!bankLayout && bodySize % KD_Image::RecordSize != 0)
        return false;

    const int current = static_cast<int>(A_____A::Cur_Cat);
    int refused = 0;
    const char *body = content.constData() + bodyStart;
    if (bankLayout) {
        for (int n = 0; n <= 99; ++n) {
            Vost_Prog p;
            p.Data = QByteArray(body + n * KD_Image::Size, KD_Image::Size);
            if (!Vost_Lib_Module::AddPresetToLibLg(p, current))
                ++refused;
        }
    } else {
        for (qsizetype off = 0; off < bodySize; off += KD_Image::RecordSize) {
            Vost_Prog p;
            p.Data = QByteArray(body + off, KD_Image::Size);
            int category = static_cast<unsigned char>(body[off + KD_Image::RecordSize - 1]);
            if (category >= Vost_Lib_Module::Categories)
                category = current;  // no such category: filed where the user is looking
            if (!Vost_Lib_Module::AddPresetToLibLg(p, category))
                ++refused;
        }
    }
    Vost_Lib_Module::Libra_DispNumsInCat();
    Vost_Lib_Module::Libra_DisplayCat(current);
    MainWindowView::current().setStatus(QStringLiteral(" Loaded: ") + path);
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
    case 0:
        return _x_vostkdVL::vostkdVL().left(KD_Image::BankImages);
    case 1:
        return _x_vostkdCV::vostkdCV().left(KD_Image::BankImages);
    case 3: {
        const QByteArray &all = _x_vostkd31::vostkd31();
        const qsizetype at = all.indexOf(BankMarker);
        if (at < 0)
            return QByteArray();
        return all.mid(at + BankMarker.size(), KD_Image::BankImages);
    }
    default:
        return QByteArray();
    }
}

void Load_Vost_Factory(int kind)
{
    if (kind != 0 && kind != 1 && kind != 3)
        return;
    const QByteArray images = Get_Vost_Factory(kind);
    if (images.size() != KD_Image::BankImages || !KD_Image::isSevenBit(images)) {
        static const char *const files[] = {"vostkdVL.vkd", "vostkdCV.dat", "", "vostkd31.vkd"};
        Dialogs::current().messageBox(QStringLiteral("The factory bank file is missing or damaged:")
                                      + QRN_FileM_Module::EOLText() + QString::fromLatin1(files[kind])
                                      + QRN_FileM_Module::EOLText() + QStringLiteral("The bank was not changed."));
        return;
    }
    replaceUserBank(images);
    Vost_Bank_Module::Bank_DisplayAll();
    MainWindowView::current().setStatus(factoryStatusText(kind));
}

void COPY_PRESET(const Vost_Prog &preset)
{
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
    bool added = false;
    // Added without a redisplay per item; the category is shown once at the end.
    for (std::int64_t i = 0; i < n; ++i)
        added = Vost_Lib_Module::AddPresetToLibLg(COPX[i], category) || added;
    if (!added)
        return;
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
        const Vost_Prog entry = COPX[s - first];
        if (!KD_Image::isValid(entry.Data)) {
            ++skipped;
            continue;
        }
        A_____A::VOST_PRG[s].Data = entry.Data;
        Vost_Bank_Module::Send_Write_Program(A_____A::VOST_PRG[s], 0, s);
    }
    MainWindowView::current().DisplayBank();
    if (skipped > 0)
        MainWindowView::current().setStatus(QStringLiteral(" Not pasted: %1 empty or damaged preset%2, slot left as it was")
                                                .arg(skipped)
                                                .arg(skipped == 1 ? QString() : QStringLiteral("s")));
}

void CopyFromTopToLib()
{
    if (!A_____A::Win_GENE != 0 || GeneticsView::current().topOffspringRows() <= 0) {
        Dialogs::current().okBox(QStringLiteral("Nothing to paste!"));
        return;
    }
    const int category = static_cast<int>(A_____A::Cur_Cat);
    const std::int64_t n = std::min<std::int64_t>(A_____A::TopKidsCount, static_cast<std::int64_t>(A_____A::TopKids.size()));
    Vost_Prog work;
    for (std::int64_t i = 0; i < n; ++i) {
        work.Data = A_____A::TopKids[i].Data;
        work.SetCat(category);
        Vost_Lib_Module::AddPresetToLibLg(work, category);
    }
    Vost_Lib_Module::Libra_DisplayCat(category);
    MainWindowView::current().bringToFront();
}

void MOKBox(const QString &text) { A_____A::OKselect = Dialogs::current().questionBox(text); }
} // namespace ZZZZA

/*
 * Describes the document kinds the file dialogs filter by and builds their filter text. The kinds
 * live in one table built on first use; _Initialize forces that early, and each accessor hands out
 * a reference into it.
 */
#include "core/FileTypes.h"

#include <QStringList>

QString KD_FileType::bareExtension() const
{
    // ".kd_banks" becomes "kd_banks", while "vkd" stays as it is.
    return Extension.startsWith(QLatin1Char('.')) ? Extension.mid(1) : Extension;
}

QString KD_FileType::filter() const
{
    return Name + QStringLiteral(" (*.") + bareExtension() + QLatin1Char(')');
}

bool KD_FileType::matches(const QString &fileName) const
{
    // The dot is required, so "a.VKD" matches the vkd kind but "avkd" does not.
    return fileName.endsWith(QLatin1Char('.') + bareExtension(), Qt::CaseInsensitive);
}

namespace KD_FileTypes {
namespace {
struct Table {
    KD_FileType vkd{QStringLiteral("Vost Kestle Dorran Bank"), QStringLiteral("vkd"), QStringLiteral("????"), QStringLiteral("VZ90")};
    KD_FileType kdl{QStringLiteral("Vost Kestle Dorran Library"), QStringLiteral("kdl"), QString(), QStringLiteral("VZ91")};
    KD_FileType syx{QStringLiteral("Raw Sysex"), QStringLiteral("syx"), QString(), QStringLiteral("VZ92")};
    KD_FileType skd{QStringLiteral("Kestle Dorran Preset"), QStringLiteral("skd"), QString(), QString()};
    KD_FileType banks{QStringLiteral("Vost Kestle Dorran Bank Coolection"), QStringLiteral(".kd_banks"), QString(), QString()};
};
const Table &table()
{
    // A function-local static is built once, at the first call, so the references the accessors
    // return stay valid for the rest of the run.
    static const Table t;
    return t;
}
} // namespace

void _Initialize() { (void)table(); }
const KD_FileType &ApplicationVostvkd() { return table().vkd; }
const KD_FileType &ApplicationVostkdl() { return table().kdl; }
const KD_FileType &ApplicationVostSyx() { return table().syx; }
const KD_FileType &AplicationVostSkd() { return table().skd; }
const KD_FileType &BankCollection() { return table().banks; }

QString joinFilters(std::initializer_list<const KD_FileType *> types)
{
    QStringList parts;
    for (const KD_FileType *t : types)
        parts << t->filter();
    // ";;" is Qt's separator between name filters, the same one saveFileWithFilter splits on.
    return parts.join(QStringLiteral(";;"));
}
} // namespace KD_FileTypes

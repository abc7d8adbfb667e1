#include "core/Settings.h"

#include "core/AtomicFile.h"
#include "core/GlobalState.h"
#include "core/Paths.h"
#include "core/TextBound.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>

namespace Additions_Module {
namespace {
// A value containing a line break would shift every later line of the file.
QString oneLine(const QString &value)
{
    QString v = value;
    v.replace(QLatin1Char('\r'), QLatin1Char(' '));
    v.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return v;
}

QString number(std::int64_t v) { return QString::number(v); }

// The category names are names in labels; every other line may hold a path or a MIDI port
// name.
qsizetype lineBound(int channel, int line)
{
    if (channel == MainSettingsChannel && line >= CategoryFirstLine && line < CategoryFirstLine + CategoryLineCount)
        return KdTextBound::NameBytes;
    return KdTextBound::LineBytes;
}
} // namespace

QString flagLine(bool v) { return v ? QStringLiteral("on") : QStringLiteral("off"); }
bool isOnLine(const QString &line) { return line.compare(QLatin1String("on"), Qt::CaseInsensitive) == 0; }
bool isOffLine(const QString &line) { return line.compare(QLatin1String("off"), Qt::CaseInsensitive) == 0; }

QString settingsFilePath(int channel)
{
    switch (channel) {
    case MainSettingsChannel:
        return NewRejModule::app_Pref_Path() + QStringLiteral("vostkd.ini");
    case MidiSettingsChannel:
        return NewRejModule::app_Pref_Path() + QStringLiteral("brskdv.ini");
    default:
        return QString();
    }
}

bool Write_TextFile(int channel, const QStringList &lines)
{
    const QString path = settingsFilePath(channel);
    if (path.isEmpty())
        return false;
    QByteArray content;
    for (const QString &l : lines) {
        content += oneLine(l).toUtf8();
        content += '\n';
    }
    return AtomicFile::write(path, content);
}

bool Read_TextFile(int channel, QString *lines, int capacity)
{
    const QString path = settingsFilePath(channel);
    // Only a regular file is opened: a FIFO would block in open().
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    // Read through one small buffer, keeping of each line one byte more than its bound (to
    // tell a line ending in CR from a longer one, and where a character the bound falls in
    // starts): an oversized line costs its reading, never its size in memory or in text,
    // and the next line still starts after its line feed.
    QList<QByteArray> kept;
    QByteArray line;
    bool whole = true;     // line holds the whole line so far
    bool started = false;  // a byte came after the last line feed
    const auto endLine = [&] {
        QByteArrayView l(line);
        if (whole && l.endsWith('\r'))
            l.chop(1);
        kept.append(KdTextBound::cutUtf8(l, lineBound(channel, int(kept.size()))).toByteArray());
        line.clear();
        whole = true;
        started = false;
    };
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    while (kept.size() < capacity) {
        const qint64 n = file.read(buffer.data(), buffer.size());
        if (n < 0)
            return false;
        if (n == 0)
            break;
        QByteArrayView data(buffer.constData(), qsizetype(n));
        while (!data.isEmpty() && kept.size() < capacity) {
            const qsizetype feed = data.indexOf('\n');
            const QByteArrayView piece = feed < 0 ? data : data.first(feed);
            const qsizetype room = lineBound(channel, int(kept.size())) + 1 - line.size();
            if (piece.size() > room)
                whole = false;
            line.append(piece.first(std::clamp<qsizetype>(room, 0, piece.size())));
            started = started || !piece.isEmpty();
            if (feed < 0)
                break;
            endLine();
            data = data.sliced(feed + 1);
        }
    }
    // A line ending after the last line does not make a further empty line; an empty file
    // still reads as one empty line.
    if (kept.size() < capacity && (started || kept.isEmpty()))
        endLine();
    for (qsizetype i = 0; i < kept.size(); ++i)
        lines[i] = QString::fromUtf8(kept[i]);
    return true;
}

std::int64_t lineToInteger(const QString &line)
{
    static const QRegularExpression re(
        QStringLiteral("^\\s*([+-]?(?:\\d+(?:\\.\\d*)?|\\.\\d+)(?:[eE][+-]?\\d+)?)"));
    const auto m = re.match(line);
    if (!m.hasMatch())
        return 0;
    bool ok = false;
    const double d = m.captured(1).toDouble(&ok);
    if (!ok || std::isnan(d))
        return 0;
    const double t = std::trunc(d);
    if (t >= 9.2e18)
        return std::numeric_limits<std::int64_t>::max();
    if (t <= -9.2e18)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(t);
}

UnreadMark &mainSettingsUnread()
{
    static UnreadMark mark;
    return mark;
}

void reset() { mainSettingsUnread().clear(); }

bool ReadWriteIni(const QString &mode)
{
    using namespace A_____A;
    if (mode == QLatin1String("R")) {
        QString buf[CheckedArray<QString, 101>::Size];
        for (int i = 0; i < 101; ++i)
            buf[i] = sss[i];
        if (!Read_TextFile(MainSettingsChannel, buf, 101))
            return true;
        for (int i = 0; i < 101; ++i)
            sss[i] = buf[i];
        MDinVal = lineToInteger(sss[2]);
        MDoutVal = lineToInteger(sss[3]);
        MDkbdVal = lineToInteger(sss[4]);
        TimeIntRP = lineToInteger(sss[6]);
        TimeIntTP = lineToInteger(sss[7]);
        Key_Piano_Module::Midi_CH = lineToInteger(sss[8]);
        BITRES = lineToInteger(sss[9]);
        if (BITRES == 0)
            BITRES = 1;
        for (int n = 0; n < CategoryLineCount; ++n)
            CatLabel[n] = sss[CategoryFirstLine + n];
        Dev_ID = lineToInteger(sss[42]);
        CubasePatchFileName = sss[43];
        CakePatchFileName = sss[44];
        Vost_Lib_Module::LibraryFileName = sss[45];
        File_Module::CategoryType = lineToInteger(sss[47]);
        KDModel = lineToInteger(sss[49]);
        // Only 1 and 2 name an edition; anything else counts as none chosen yet.
        if (KDModel < 0 || KDModel > 2)
            KDModel = 0;
        KdColor = lineToInteger(sss[50]);
        KD_Module::mSH_Cont = lineToInteger(sss[51]);
        if (KDModel != 0)
            mainSettingsUnread().clear();
        return true;
    }
    if (mode == QLatin1String("W")) {
        // Before the file is read with an edition in it, or one is chosen, the run holds none
        // of the main settings: the file stays as it is.
        if (mainSettingsUnread().isMarked())
            return true;
        QStringList l;
        l << sss[0] << QString() << number(MDinVal) << number(MDoutVal) << number(MDkbdVal)
          << number(Key_Piano_Module::MidiVolume) << number(TimeIntRP) << number(TimeIntTP)
          << number(Key_Piano_Module::Midi_CH) << number(BITRES);
        for (int n = 0; n < CategoryLineCount; ++n)
            l << CatLabel[n];
        l << number(Dev_ID) << CubasePatchFileName << CakePatchFileName
          << Vost_Lib_Module::LibraryFileName << QString() << number(File_Module::CategoryType)
          << sss[48] << number(KDModel) << number(KdColor) << number(KD_Module::mSH_Cont);
        return Write_TextFile(MainSettingsChannel, l);
    }
    return true;
}

} // namespace Additions_Module

namespace app_module {
void StartMeUp() { Additions_Module::ReadWriteIni(QStringLiteral("R")); }
}

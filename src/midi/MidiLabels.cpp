/*
 * Turns the port names each MIDI API reports into one-line labels that stay stable across runs,
 * and picks out the editor's own ports by their client part. labelFor first flattens the name with
 * oneLine, then strips the numbering that API adds; clientOf and isOwnPort compare the text before
 * the first colon with clientName.
 */
#include "midi/MidiLabels.h"

#include <QRegularExpression>
#include <cstring>

namespace MidiLabels {
QString clientName() { return QStringLiteral("Kestle Dorran Editor"); }

QString oneLine(const QString &name)
{
    QString s = name;
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s;
}

QString coreMidiLabel(const QString &model, const QString &name, const QString &deviceName)
{
    QString label = model + QLatin1Char(':') + name;
    if (!deviceName.isEmpty())
        label += QLatin1Char(':') + deviceName;
    return oneLine(label);
}

QString deviceNameFromIds(const QByteArray &ids,
                          const std::function<std::optional<QString>(qint32 id)> &lookup)
{
    // Walks in 4-byte steps: a 10-byte block reads IDs at offsets 0 and 4, and its last 2 bytes
    // are never read.
    for (qsizetype offset = 0; offset + 4 <= ids.size(); offset += 4) {
        qint32 id = 0;
        std::memcpy(&id, ids.constData() + offset, sizeof id);
        if (id == 0)
            continue;
        // An empty name still ends the search, since only nullopt means no object.
        if (const auto name = lookup(id))
            return *name;
    }
    return QString();
}

QString labelFor(Api api, const QString &rtMidiName)
{
    QString s = oneLine(rtMidiName);
    switch (api) {
    case Api::WinMM: {
        // RtMidi appends " <index>" to keep names unique; the index moves with the devices.
        static const QRegularExpression index(QStringLiteral(" \\d+$"));
        s.remove(index);
        break;
    }
    case Api::Alsa: {
        // "client:port N:M": the numbers change between runs and re-plugs.
        static const QRegularExpression numbers(QStringLiteral(" \\d+:\\d+$"));
        s.remove(numbers);
        break;
    }
    case Api::Jack: {
        // JACK appends "-NN" to a client name already taken; it depends on start order.
        static const QRegularExpression suffix(QStringLiteral("^(.*)-\\d\\d+(:.*)$"));
        // Example: "synth-02:out" becomes "synth:out"; a single digit after the dash is left
        // alone, as the pattern needs two or more.
        const auto m = suffix.match(s);
        if (m.hasMatch())
            s = m.captured(1) + m.captured(2);
        break;
    }
    case Api::Raw:
    case Api::CoreMidi:
        break;
    }
    return s;
}

QString clientOf(Api api, const QString &label)
{
    if (api != Api::Alsa && api != Api::Jack)
        return QString();
    const qsizetype colon = label.indexOf(QLatin1Char(':'));
    // A label with no colon is all client.
    return colon < 0 ? label : label.left(colon);
}

bool isOwnPort(Api api, const QString &label) { return clientOf(api, label) == clientName(); }
} // namespace MidiLabels

#pragma once
// Port labels: the text that names a port in the lists, in "brskdv.ini" and in the
// start-up matching. Each MIDI API names ports its own way; these rules turn a name into
// a label that stays the same from run to run and re-plug to re-plug. Pure functions,
// compiled and tested on every platform.

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace MidiLabels {
enum class Api { Raw, CoreMidi, WinMM, Alsa, Jack };

// The client name the editor registers on every API.
QString clientName();

// CR and LF become spaces, so a label is always one line of the settings file.
QString oneLine(const QString &name);

// CoreMIDI: model ":" name, and ":" device when a named device is connected.
QString coreMidiLabel(const QString &model, const QString &name, const QString &deviceName);

// The connected device's name from an endpoint's connection-ID block: 32-bit IDs in host
// byte order, read while offset + 4 <= length (a trailing partial ID is ignored). 0 and
// IDs that find no object are skipped; the first object found ends the search. lookup
// gives nullopt for no object, else the object's name (empty when it has none).
QString deviceNameFromIds(const QByteArray &ids,
                          const std::function<std::optional<QString>(qint32 id)> &lookup);

// The label of a name as RtMidi reports it on the given API (Raw: one line only).
QString labelFor(Api api, const QString &rtMidiName);

// The client part of a label on ALSA and JACK ("client:port"); empty elsewhere.
QString clientOf(Api api, const QString &label);

// True for a port of the editor's own client, which the lists leave out.
bool isOwnPort(Api api, const QString &label);
} // namespace MidiLabels

/*
 * Keeps the installed back end in a file-local pointer and re-finds a port by its label when the
 * listed index has moved.
 */
#include "midi/MidiBackend.h"

namespace {
MidiBackend *installedBackend = nullptr;
}

MidiBackend *MidiBackend::current() { return installedBackend; }
void MidiBackend::install(MidiBackend *b) { installedBackend = b; }

int MidiBackend::findPort(const QStringList &labels, int index, const QString &label)
{
    if (index >= 0 && index < labels.size() && (label.isEmpty() || labels[index] == label))
        return index;
    if (label.isEmpty())
        return -1;
    return int(labels.indexOf(label));
}

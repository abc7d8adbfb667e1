#include "midi/MidiBackend.h"

namespace {
MidiBackend *installedBackend = nullptr;
}

MidiBackend *MidiBackend::current() { return installedBackend; }
void MidiBackend::install(MidiBackend *b) { installedBackend = b; }

#include "midi/Midi_Module.h"

#include "midi/MidiBackend.h"

namespace Midi_Module {
void Send_sysex(bool, const QByteArray &message)
{
    // With no back end or no open output the message reaches no device.
    if (MidiBackend *b = MidiBackend::current(); b && b->isOutputOpen())
        b->send(message);
}

void Send_CC(bool, std::int64_t status, std::int64_t data1, std::int64_t data2)
{
    QByteArray m(3, '\0');
    m[0] = char(status & 0xFF);
    m[1] = char(data1 & 0xFF);
    m[2] = char(data2 & 0xFF);
    if (MidiBackend *b = MidiBackend::current(); b && b->isOutputOpen())
        b->send(m);
}
}

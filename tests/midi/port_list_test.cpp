// The lists of MIDI ports the editor offers.
#include "MidiTestFixture.h"

TEST_F(MidiTest, ListingHidesOwnPortsAndKeepsAtMost64)
{
    midi.api = MidiLabels::Api::Jack;
    // The editor's own ports are hidden even with JACK's "-01" or "-02" suffixes.
    midi.inputs = {"Kestle Dorran Editor:inport", "RT-9:RT-9", "Kestle Dorran Editor-01:inport"};
    midi.outputs = {"Kestle Dorran Editor-02:outport", "RT-9-01:RT-9"};
    midi.createClient();
    Module_MIDI::GetDeviceNames();
    EXPECT_EQ(Midi_Module::MIDIPORT_IN_COUNT, 1);
    // The name arrays start at index 1.
    EXPECT_EQ(Midi_Module::MIDIPORT_IN_NAME[1], "RT-9:RT-9");
    EXPECT_EQ(Midi_Module::MIDIPORT_OUT_COUNT, 1);
    EXPECT_EQ(Midi_Module::MIDIPORT_OUT_NAME[1], "RT-9:RT-9");

    midi.api = MidiLabels::Api::Raw;
    midi.inputs.clear();
    // Seventy ports are offered; the count stops at 64, so slot 64 holds "Port 63".
    for (int i = 0; i < 70; ++i)
        midi.inputs << QStringLiteral("Port %1").arg(i);
    EXPECT_NO_THROW(Module_MIDI::GetDeviceNames());
    EXPECT_EQ(Midi_Module::MIDIPORT_IN_COUNT, 64);
    EXPECT_EQ(Midi_Module::MIDIPORT_IN_NAME[64], "Port 63");
    // Right after a listing, the device list does not count as changed.
    EXPECT_FALSE(Module_MIDI::DeviceList_Changed());
}

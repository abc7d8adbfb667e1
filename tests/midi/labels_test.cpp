/*
 * Tests how raw port names become stable one-line labels for each API, how CoreMIDI labels are
 * assembled, how a device name is read from a block of 32-bit IDs through a lookup, and how a
 * saved port is found again in a list.
 */
#include "midi/MidiLabels.h"
#include "MidiTestFixture.h"

#include <QtEndian>

using MidiLabels::Api;

TEST(MidiLabels, EachApiGivesAStableOneLineLabel)
{
    struct Case {
        Api api;
        const char *name;
        const char *label;
    } cases[] = {
        {Api::Alsa, "RT-9:RT-9 128:0", "RT-9:RT-9"},
        {Api::Alsa, "Midi Through:Midi Through Port-0 14:0", "Midi Through:Midi Through Port-0"},
        {Api::Alsa, "USB Keys:USB Keys MIDI 1 24:0", "USB Keys:USB Keys MIDI 1"},
        {Api::Jack, "RT-9-01:RT-9", "RT-9:RT-9"},
        {Api::Jack, "RT-9:RT-9", "RT-9:RT-9"},
        {Api::Jack, "a2j-12:port", "a2j:port"},
        {Api::WinMM, "RT-9 1", "RT-9"},
        {Api::WinMM, "USB MIDI 2 12", "USB MIDI 2"},
        {Api::Raw, "Plain 12", "Plain 12"},
        {Api::Alsa, "Two\nLines 20:0", "Two Lines"},
        {Api::Raw, "Cr\r\nLf", "Cr  Lf"},
    };
    // ALSA drops the trailing " 128:0" pair, JACK drops a "-01" suffix from the client part, WinMM
    // drops a trailing number, and Raw keeps the name; in every API, CR and LF each become one
    // space.
    for (const Case &c : cases)
        EXPECT_EQ(MidiLabels::labelFor(c.api, QString::fromUtf8(c.name)), QString::fromUtf8(c.label)) << c.name;
}

TEST(MidiLabels, CoreMidiLabelIsModelNameAndDevice)
{
    // The device part is added only when it is non-empty; an empty model still leaves the leading
    // colon.
    EXPECT_EQ(MidiLabels::coreMidiLabel("M", "N", ""), "M:N");
    EXPECT_EQ(MidiLabels::coreMidiLabel("M", "N", "D"), "M:N:D");
    EXPECT_EQ(MidiLabels::coreMidiLabel("", "N", ""), ":N");
    EXPECT_EQ(MidiLabels::coreMidiLabel("M\r", "N\n", ""), "M :N ");
}

TEST(MidiLabels, DeviceIdsAreReadWholeAndTheFirstFoundNameWins)
{
    // Each ID takes 4 bytes, followed by `extra` filler bytes of 0x7f.
    auto block = [](std::initializer_list<qint32> ids, int extra = 0) {
        QByteArray b;
        for (qint32 id : ids)
            b.append(reinterpret_cast<const char *>(&id), 4);   // host order, as the endpoint gives it
        return b + QByteArray(extra, '\x7f');
    };
    int lookups = 0;
    // Counts its calls: 11 and 12 have names, 13 exists with an empty name, and any other ID is
    // not found.
    auto lookup = [&](qint32 id) -> std::optional<QString> {
        ++lookups;
        if (id == 11)
            return QStringLiteral("Synth");
        if (id == 12)
            return QStringLiteral("Other");
        if (id == 13)
            return QString();   // found, but has no name
        return std::nullopt;
    };
    // 0 skipped, 99 finds nothing, then two devices: the first one's name.
    EXPECT_EQ(MidiLabels::deviceNameFromIds(block({0, 99, 11, 12}), lookup), "Synth");
    // Only 99 and 11 are looked up: 0 is skipped, and the search stops at 11, so 12 is never
    // asked.
    EXPECT_EQ(lookups, 2);
    EXPECT_EQ(MidiLabels::deviceNameFromIds(QByteArray(), lookup), "");
    // A trailing partial ID is ignored, never read past the block.
    lookups = 0;
    // The 3 filler bytes make no whole ID, so only 99 is looked up.
    EXPECT_EQ(MidiLabels::deviceNameFromIds(block({99}, 3), lookup), "");
    EXPECT_EQ(lookups, 1);
    // A device without a name counts as none: the label stays model:name.
    const QString dev = MidiLabels::deviceNameFromIds(block({13, 11}), lookup);
    // 13 is found first, so its empty name is returned even though 11 follows.
    EXPECT_EQ(MidiLabels::coreMidiLabel("M", "N", dev), "M:N");
}

TEST(MidiLabels, FindPortPrefersTheIndexThenTheFirstEqualLabel)
{
    const QStringList l{"A", "B", "A"};
    EXPECT_EQ(MidiBackend::findPort(l, 2, "A"), 2);
    EXPECT_EQ(MidiBackend::findPort(l, 1, "A"), 0);   // moved: the first with that label
    // Index 5 lies outside the list, so the label decides.
    EXPECT_EQ(MidiBackend::findPort(l, 5, "B"), 1);
    EXPECT_EQ(MidiBackend::findPort(l, 0, "C"), -1);
    // An empty label accepts any index inside the list, whatever name sits there.
    EXPECT_EQ(MidiBackend::findPort(l, 1, ""), 1);
    EXPECT_EQ(MidiBackend::findPort(l, 7, ""), -1);
}

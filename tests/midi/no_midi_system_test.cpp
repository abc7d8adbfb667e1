// Without a MIDI system to connect to (no JACK server by the name asked for, no ALSA
// sequencer device), making the client fails with one line of the program's own on stderr
// and none of the libraries' messages; closing down afterwards adds nothing.

#include "midi/RtMidiBackend.h"
#include "support/CapturedOutput.h"

#include <QFile>
#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

namespace {
struct Case {
    const char *api;   // KD_MIDI_API, or empty for the default order
    const char *says;  // what the one line names
};

class NoMidiSystem : public ::testing::TestWithParam<Case> {};

TEST_P(NoMidiSystem, FailsWithOneClearLine)
{
    const Case c = GetParam();
    if (qstrlen(c.api) == 0 && QFile::exists(QStringLiteral("/dev/snd/seq")))
        GTEST_SKIP() << "this machine has an ALSA sequencer";
    // A server name nobody runs, and no server started on demand.
    qputenv("JACK_DEFAULT_SERVER", QByteArray("kd-no-server-") + QByteArray::number(::getpid()));
    qputenv("JACK_NO_START_SERVER", "1");
    qputenv("KD_MIDI_API", c.api);

    bool made = true;
    const QByteArray err = writtenBy([&] {
        RtMidiBackend backend;
        made = backend.createClient();
        backend.shutdown();
    }).err;
    qunsetenv("KD_MIDI_API");
    qunsetenv("JACK_DEFAULT_SERVER");
    qunsetenv("JACK_NO_START_SERVER");

    EXPECT_FALSE(made);
    const QList<QByteArray> lines = err.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 1) << err.constData();
    EXPECT_TRUE(lines[0].startsWith("Kestle Dorran Editor: MIDI is off: ")) << err.constData();
    EXPECT_TRUE(lines[0].contains(c.says)) << err.constData();
}

INSTANTIATE_TEST_SUITE_P(Apis, NoMidiSystem,
                         ::testing::Values(Case{"jack", "no JACK server"},
                                           Case{"", "no ALSA sequencer and no JACK server"}),
                         [](const auto &info) { return std::string(qstrlen(info.param.api) ? info.param.api : "defaultOrder"); });
} // namespace

// Without a MIDI system to connect to (no JACK server by the name asked for, no ALSA
// sequencer device), making the client fails with one line of the program's own on stderr
// and none of the libraries' messages; closing down afterwards adds nothing.

#include "midi/RtMidiBackend.h"

#include <QFile>
#include <QTemporaryFile>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace {
// Everything written to file descriptor 2 while it runs.
template <typename F>
QByteArray stderrOf(F &&f)
{
    QTemporaryFile capture;
    if (!capture.open())
        return "cannot capture";
    std::fflush(stderr);
    const int saved = ::dup(2);
    ::dup2(capture.handle(), 2);
    f();
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    capture.seek(0);
    return capture.readAll();
}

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
    const QByteArray err = stderrOf([&] {
        RtMidiBackend backend;
        made = backend.createClient();
        backend.shutdown();
    });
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

// JACK's messages through the back end's printers: information on stdout, errors on stderr,
// each with a line end, and nothing while the back end probes; the probe gives JACK these
// printers, each for its own kind of message.

#include "midi/LibraryPrinters.h"
#include "midi/RtMidiBackend.h"

#include <QTemporaryFile>
#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

#ifdef KD_HAVE_JACK
#include <jack/jack.h>
#endif

namespace {
struct Written {
    QByteArray out, err;
};

// Everything written to file descriptors 1 and 2 while f runs.
template <typename F>
Written writtenBy(F &&f)
{
    QTemporaryFile out, err;
    if (!out.open() || !err.open())
        return {"cannot capture", "cannot capture"};
    std::fflush(stdout);
    std::fflush(stderr);
    const int savedOut = ::dup(1), savedErr = ::dup(2);
    ::dup2(out.handle(), 1);
    ::dup2(err.handle(), 2);
    f();
    std::fflush(stdout);
    std::fflush(stderr);
    ::dup2(savedOut, 1);
    ::dup2(savedErr, 2);
    ::close(savedOut);
    ::close(savedErr);
    out.seek(0);
    err.seek(0);
    return {out.readAll(), err.readAll()};
}

TEST(LibraryPrinters, InformationGoesToStdoutErrorsToStderrAndNothingWhileQuiet)
{
    struct Case {
        bool quiet;
        QByteArray out, err;
    } cases[] = {{false, "an information\n", "an error\n"}, {true, "", ""}};
    for (const Case &c : cases) {
        KdLibraryPrinters::setQuiet(c.quiet);
        const Written w = writtenBy([] {
            KdLibraryPrinters::jackInfo("an information");
            KdLibraryPrinters::jackError("an error");
        });
        KdLibraryPrinters::setQuiet(false);
        EXPECT_EQ(w.out, c.out) << "quiet " << c.quiet;
        EXPECT_EQ(w.err, c.err) << "quiet " << c.quiet;
    }
}

#ifdef KD_HAVE_JACK
TEST(LibraryPrinters, TheProbeGivesJackEachPrinterForItsOwnMessages)
{
    // A server name nobody runs, and no server started on demand.
    qputenv("JACK_DEFAULT_SERVER", QByteArray("kd-no-server-") + QByteArray::number(::getpid()));
    qputenv("JACK_NO_START_SERVER", "1");
    qputenv("KD_MIDI_API", "jack");
    const Written w = writtenBy([] {
        RtMidiBackend backend;
        backend.createClient();
        backend.shutdown();
    });
    qunsetenv("KD_MIDI_API");
    qunsetenv("JACK_DEFAULT_SERVER");
    qunsetenv("JACK_NO_START_SERVER");

    EXPECT_EQ(jack_info_callback, &KdLibraryPrinters::jackInfo);
    EXPECT_EQ(jack_error_callback, &KdLibraryPrinters::jackError);
    EXPECT_TRUE(w.out.isEmpty()) << w.out.constData();
}
#endif
} // namespace

// JACK's messages through the back end's printers: information on stdout, errors on stderr,
// each with a line end, and nothing while the back end probes; the probe gives JACK these
// printers, each for its own kind of message.

#include "midi/LibraryPrinters.h"
#include "midi/RtMidiBackend.h"
#include "support/CapturedOutput.h"

#include <gtest/gtest.h>

#include <unistd.h>

#ifdef KD_HAVE_JACK
#include <jack/jack.h>
#endif

namespace {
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

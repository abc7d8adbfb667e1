#pragma once
// The printers the MIDI back end (midi/RtMidiBackend.cpp) gives JACK's library for its
// messages. They keep JACK's own streams: information on stdout, errors on stderr, each
// text followed by a line end.

namespace KdLibraryPrinters {
// While quiet (the back end probing for a MIDI system) both print nothing.
void setQuiet(bool quiet);

void jackError(const char *text);
void jackInfo(const char *text);
} // namespace KdLibraryPrinters

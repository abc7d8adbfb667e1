#pragma once
// The foundation's name for the scripted MIDI back end of the tests.
#include "support/FakeMidiBackend.h"

using TestMidiBackend = FakeMidiBackend;

// libFuzzer target for the input assembly: every block from outside goes through
// Midi_KD_Module::SysexFilter, and the checks of SysexFuzz run after each one.

#include "SysexFuzz.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    try {
        SysexFuzz::runCase(data, size);
    } catch (const SysexFuzz::Violation &v) {
        std::fprintf(stderr, "check failed: %s\n", v.what());
        std::abort();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "exception escaped the filter: %s\n", e.what());
        std::abort();
    }
    return 0;
}

// libFuzzer target for the bank, library and working-bank formats: each input is fed to the
// three parsers as bytes and to the three loaders as a file, and the corruption checks run
// after them.

#include "app/Subsystems.h"
#include "../CorruptionChecks.h"
#include "core/GlobalState.h"
#include "support/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QString folder = fuzzTarget::setUpFolders("library");
    resetAllGlobalState();
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    fuzzTarget::runChecks([&] { return corruption::checkLoaders(bytes, folder); });
    return 0;
}

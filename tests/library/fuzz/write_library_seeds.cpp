// Writes the library-file fuzzer's seed corpus: valid bank, library and working-bank files
// made by our own code, and a few of their damaged forms.

#include "app/Subsystems.h"
#include "../CorruptionChecks.h"
#include "core/GlobalState.h"
#include "support/SeedCorpus.h"

int main(int argc, char **argv)
{
    QList<QByteArray> seeds = {corruption::validBankFile(), corruption::validLibraryFile(),
                               corruption::validWorkingBank()};
    for (std::uint32_t k = 0; k < 10; ++k)
        seeds << corruption::mutate(seeds[k % 3], k, 7919 * k + 13, 104729 * k + 5);
    const int rc = writeSeedCorpus(argc, argv, seeds);
    resetAllGlobalState();
    return rc;
}

// libFuzzer target for the bank collection file: each input is loaded from the menu and as
// the data file at start, and the collection checks run after them.

#include "app/Subsystems.h"
#include "../CollectionChecks.h"
#include "core/GlobalState.h"
#include "support/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QString folder = fuzzTarget::setUpFolders("collection");
    resetAllGlobalState();
    A_____A::KDModel = 1;
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    fuzzTarget::runChecks([&] { return collectionChecks::check(bytes, folder); });
    return 0;
}

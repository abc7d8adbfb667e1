#include "collections/Join.h"

#include "collections/MirraneClass.h"
#include "core/Reset.h"

void joinCollections()
{
    KD_Reset::add(QStringLiteral("MirraneCollection"), [] { FileH::MrC.reset(); });
}

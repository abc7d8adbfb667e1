/*
 * Registers two named resets: one drops the shared collection object, and the other clears the
 * before-read hook.
 */
#include "collections/Join.h"

#include "collections/CollectionFiles.h"
#include "collections/MirraneClass.h"
#include "core/Reset.h"

void joinCollections()
{
    KD_Reset::add(QStringLiteral("MirraneCollection"), [] { FileH::MrC.reset(); });
    KD_Reset::addWiring(QStringLiteral("BeforeReadHook"), [] { FileH::beforeReadHook() = nullptr; });
}

/*
 * Registers the reset named TransferClock, which clears the transfer clock's source.
 */
#include "transfer/Join.h"

#include "core/Reset.h"
#include "transfer/TransferModel.h"

void joinTransfer()
{
    KD_Reset::addWiring(QStringLiteral("TransferClock"), [] { TransferClock::setSource(nullptr); });
}

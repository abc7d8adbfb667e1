#pragma once
// Registers the transfer subsystem's resets.
void joinTransfer();

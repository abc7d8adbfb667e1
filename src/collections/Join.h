#pragma once
// Registers the collection subsystem's resets.
void joinCollections();
